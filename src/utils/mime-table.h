// File-name extension to MIME type, by a built-in table: no content sniffing
// and no system MIME database. The table is built by the first lookup and
// lives, unchanged, until the process ends. Results belong to the caller.
//
// mimeTypeFromFileName looks the lower-cased QFileInfo::suffix() up in a table
// of 545 extensions; file-type-icons.h derives its classes from the answer.
#pragma once

#include <QString>

// The MIME type of the name's extension (the text after the last dot of its
// last path component, lower-cased), or a null string when the name has no
// extension or the extension is not in the table. Values keep their capitals
// ("video/MP2T"); callers compare them case-sensitively.
QString mimeTypeFromFileName(const QString &fileName);
