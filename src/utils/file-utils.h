// Small whole-file reads and writes. Writes never leave a half-written file
// behind: the bytes go to a temporary file beside the target, are flushed and
// renamed over it, and the folder is flushed. Plain functions; any thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Replaces (or creates) `path` with `data`, the file getting permission bits
// `mode`. True on success; on failure the previous file is untouched, the
// temporary file is removed and one warning names the failed step.
bool writeFileAtomically(const QString &path, const QByteArray &data, mode_t mode);

// The first line of a text file, decoded from UTF-8, without its line feed.
// False when the file cannot be opened; an empty file gives an empty line.
bool readFirstLine(const QString &path, QString *line);
