#include "commit-details.h"

#include "rpc/record-props.h"

#include <glib-object.h>

CommitDetails CommitDetails::fromObjList(const GList *entries)
{
    CommitDetails details;
    for (const GList *ptr = entries; ptr; ptr = ptr->next) {
        auto *entry = static_cast<GObject *>(ptr->data);
        const QString status = recordString(entry, "status");
        const QString name = recordString(entry, "name");
        if (status == "add") {
            details.added_files.push_back(name);
        } else if (status == "del") {
            details.deleted_files.push_back(name);
        } else if (status == "mov") {
            details.renamed_files.emplace_back(name, recordString(entry, "new_name"));
        } else if (status == "mod") {
            details.modified_files.push_back(name);
        } else if (status == "newdir") {
            details.added_dirs.push_back(name);
        } else if (status == "deldir") {
            details.deleted_dirs.push_back(name);
        }
    }
    return details;
}
