// A library as the server lists it: plain value type, copied freely. Built
// from a parsed REST reply on the GUI thread; getIcon and getPixmap use the
// client's resource images and so run on the GUI thread too.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <jansson.h>

#include <vector>

class ServerRepo
{
public:
    // The library described by `object` (borrowed): texts only from JSON
    // strings, numbers only from JSON integers, flags only from JSON true;
    // anything else reads as empty. For "type" "grepo" the owner fields come
    // from "share_from_name" and "share_from", and the group from "owner"
    // and "groupid". `error` is not used.
    static ServerRepo fromJSON(const json_t *object, json_error_t *error);
    // One library per element of `array`, in order (an element that is no
    // object gives an empty one); an empty list when `array` is no array.
    static std::vector<ServerRepo> listFromJSON(const json_t *array, json_error_t *error);

    // A library synchronised from a folder of its parent library.
    bool isSubfolder() const { return !parent_repo_id.isEmpty() && !parent_path.isEmpty(); }

    // The resource of the library's picture: a sub-folder library's folder,
    // else encrypted, else read-only, else the plain library.
    QString iconPath() const;
    QIcon getIcon() const;
    // getIcon() as a `size` x `size` pixmap (normal mode, off state).
    QPixmap getPixmap(int size) const;

    QString id;
    QString name;
    QString description;
    // Seconds since the epoch.
    qint64 mtime = 0;
    // Bytes.
    qint64 size = 0;
    QString root;
    QString head_commit_id;
    bool encrypted = false;
    bool readonly = false;
    bool is_virtual = false;
    // Set by the repository list service for a sub-folder library.
    QString parent_repo_id;
    QString parent_path;
    // "repo", "srepo" or "grepo".
    QString type;
    QString owner_name;
    QString owner;
    // "r" or "rw".
    QString permission;
    // A group library's group (empty and 0 for other types).
    QString group_name;
    int group_id = 0;
};
