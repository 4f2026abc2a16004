// One starred file, folder or library: plain value type, copied freely; any
// thread. Built from either of the server's two starred-list forms.
#pragma once

#include <QString>

#include <jansson.h>

#include <vector>

class StarredItem
{
public:
    enum Kind {
        FILE = 0,
        DIR = 1,
        // The root folder of a library.
        REPO = 2,
    };

    // An element of the first list form (borrowed): always a file; the
    // library id from "repo_id", or "repo" when that is empty. `error` is
    // not used.
    static StarredItem fromJSON(const json_t *object, json_error_t *error);
    // An element of "starred_item_list" (borrowed): a folder when "is_dir"
    // is true (a library root when its path is "/"), else a file; "mtime"
    // an ISO 8601 text. `error` is not used.
    static StarredItem fromJSONV2(const json_t *object, json_error_t *error);
    // One item per element of `array`, in order, through fromJSONV2 when
    // `second_form` is set and fromJSON otherwise; empty when `array` is no
    // array.
    static std::vector<StarredItem> listFromJSON(const json_t *array, json_error_t *error,
                                                 bool second_form);

    // obj_name for the second form, else the text after the path's last "/".
    QString name() const;
    bool isFile() const { return kind == FILE; }

    QString repo_id;
    QString repo_name;
    // Inside the library; "/" for a library root.
    QString path;
    // Bytes; only the first form gives it.
    qint64 size = 0;
    // Seconds since the epoch.
    qint64 mtime = 0;
    // Only the second form gives it.
    QString obj_name;
    Kind kind = FILE;
    bool is_v2 = false;
};
