// The changes of one commit, as the activities and the tray show them: plain
// value type, copied freely; any thread. Built from the server's
// commit-changes reply (fromJSON) or from the daemon's commit diff
// (fromObjList).
#pragma once

#include <QString>

#include <jansson.h>

#include <utility>
#include <vector>

typedef struct _GList GList;

class CommitDetails
{
public:
    // The reply object (borrowed): each of "added_files", "deleted_files",
    // "modified_files", "added_dirs" and "deleted_dirs" that is present adds
    // its elements in order (an element that is no string adds an empty
    // path); "renamed_files" is a flat array of old and new paths taken in
    // pairs, an odd last one paired with an empty new path. `error` is not
    // used.
    static CommitDetails fromJSON(const json_t *object, json_error_t *error);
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
