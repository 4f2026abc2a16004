// One hit of the server's file search: plain value type, copied freely; any
// thread.
#pragma once

#include <QString>

class FileSearchResult
{
public:
    QString repo_id;
    QString repo_name;
    // The file or folder name.
    QString name;
    // Object id.
    QString oid;
    // Seconds since the epoch.
    qint64 last_modified = 0;
    // Path inside the library.
    QString fullpath;
    // Bytes.
    qint64 size = 0;
    bool is_dir = false;
};
