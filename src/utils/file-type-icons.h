// File-type classes of file names (by extension only, through the MIME
// table), with the resource path of each class's picture in the two picture
// sets and its readable, translated type name. Free functions without state;
// GUI thread, as the table's first build and the translators are.
#pragma once

#include <QString>

// "pdf", "image", "text", "audio", "video", "ms_word", "ms_ppt", "ms_excel",
// "zip", or "" when the name belongs to no class.
QString iconPrefixFromFileName(const QString &fileName);

// ":/images/files/file_<prefix>.png" (36 px, for the main window's lists);
// "unknown" stands for the empty prefix.
QString getIconByFileName(const QString &fileName);
// ":/images/files/file_folder.png".
QString getIconByFolder();
// ":/images/files_v2/file_<prefix>.png" (24 px, for the cloud file browser);
// text files take the Word picture, "unknown" stands for the empty prefix.
QString getIconByFileNameV2(const QString &fileName);

// The translated type name of the file's class ("PDF Document", ...,
// "Document" for archives and files of no class), context "QObject".
QString readableNameForFile(const QString &fileName);
// The translated "Readonly Folder" or "Folder".
QString readableNameForFolder(bool readonly);
