// Finding and removing the client's folders from outside a running client:
// the uninstall prompt's removal thread and the file browser use these. Plain
// functions; any thread.
#pragma once

#include <QString>

// Removes the tree at `path` without following symbolic links (a `path`
// that is a link loses the link only) or entering another file system
// mounted inside it. 0 when everything went; -1 when `path` does not exist,
// the walk failed, or any entry stayed (one that could not be removed, read
// or examined): the walk goes on past such an entry and logs each one.
int delete_dir_recursively(const QString &path);

// The one guard in front of removing a whole folder the client was pointed
// at (uninstall, remote wipe): false, with a log line, when `dir` is "/",
// the home folder or one of the home folder's ancestors (symbolic links
// resolved), a folder the client would never have made for itself,
// whatever a variable, a file or a server names.
bool may_remove_user_folder(const QString &dir);

// 0 and the default configuration folder in *dir when it exists, else -1.
int get_dovel_dir(QString *dir);

// 0 and the data folder named by the first line of "amberstrand.ini" in
// `dovel_dir` when that folder holds "repo.db", else -1.
int get_nimbrel_data_dir(const QString &dovel_dir, QString *data_dir);
