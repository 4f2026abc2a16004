// The changes of one commit, as the activities and the tray show them: plain
// value type, copied freely; any thread.
//
// Built from the daemon's commit diff (fromObjList); the form built from the
// server's commit-changes reply joins here with the server API.
#pragma once

#include <QString>

#include <utility>
#include <vector>

typedef struct _GList GList;

class CommitDetails
{
public:
    // Files the daemon's list of NimbrelDiffEntry records by their "status"
    // ("add", "del", "mod", "mov", "newdir", "deldir"), in list order;
    // entries of any other status, or none, are left out. The list is
    // borrowed.
    static CommitDetails fromObjList(const GList *entries);

    std::vector<QString> added_files;
    std::vector<QString> deleted_files;
    std::vector<QString> modified_files;
    std::vector<QString> added_dirs;
    std::vector<QString> deleted_dirs;
    // (old path, new path)
    std::vector<std::pair<QString, QString>> renamed_files;
};
