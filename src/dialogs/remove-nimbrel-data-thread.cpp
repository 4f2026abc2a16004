/*
 * Deletes each of two folders only if may_remove_user_folder agrees; when the second cannot be
 * looked up the first is still removed, but not the other way round.
 */
#include "remove-nimbrel-data-thread.h"

#include "data-dir-helpers.h"

#include <cstdio>

namespace
{

void removeUserFolder(const QString &dir)
{
    if (!may_remove_user_folder(dir))
        return;
    delete_dir_recursively(dir);
}

} // namespace

void RemoveNimbrelDataThread::run()
{
    QString dovel_dir;
    if (get_dovel_dir(&dovel_dir) < 0) {
        std::fputs("dovel dir not found", stderr);
        return;
    }
    QString data_dir;
    const bool has_data_dir = get_nimbrel_data_dir(dovel_dir, &data_dir) == 0;
    removeUserFolder(dovel_dir);
    if (has_data_dir)
        removeUserFolder(data_dir);
}
