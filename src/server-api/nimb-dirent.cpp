/*
 * Makes folder entries from two sources: listing elements sent by the server, and items the client
 * has just made itself. The list reader applies the single-entry reader to each element, and
 * file() builds on dir(), so both kinds of local entry get their name and time the same way.
 */
#include "server-api/nimb-dirent.h"

#include "json-utils.h"

#include <QDateTime>

NimbDirent NimbDirent::fromJSON(const json_t *object, json_error_t *)
{
    Json json(object);
    NimbDirent d;
    d.id = json.getString("id");
    d.name = json.getString("name");
    d.type = json.getString("type") == QLatin1String("file") ? File : Folder;
    // Needs the type set above: an element of type "dir" with size 4096 keeps size 0.
    if (d.type == File)
        d.size = quint64(json.getLong("size"));
    d.readonly = json.getString("permission") == QLatin1String("r");
    d.mtime = json.getLong("mtime");
    d.is_locked = json.getBool("is_locked");
    d.lock_owner = json.getString("lock_owner");
    d.lock_owner_name = json.getString("lock_owner_name");
    d.lock_time = json.getLong("lock_time");
    d.locked_by_me = json.getBool("locked_by_me");
    d.modifier_name = json.getString("modifier_name");
    return d;
}

QList<NimbDirent> NimbDirent::listFromJSON(const json_t *array, json_error_t *error)
{
    QList<NimbDirent> out;
    // A null or mistyped listing looks the same to the caller as an empty folder, since the error
    // is not filled in.
    if (!json_is_array(array))
        return out;
    for (size_t i = 0; i < json_array_size(array); ++i)
        out << fromJSON(json_array_get(array, i), error);
    return out;
}

NimbDirent NimbDirent::dir(const QString &name)
{
    NimbDirent d;
    d.type = Folder;
    d.name = name;
    d.mtime = QDateTime::currentSecsSinceEpoch();
    return d;
}

NimbDirent NimbDirent::file(const QString &name, quint64 size)
{
    NimbDirent d = dir(name);
    d.type = File;
    d.size = size;
    return d;
}

QString NimbDirent::getLockOwnerDisplayString() const
{
    return lock_owner_name.isEmpty() ? lock_owner : lock_owner_name;
}
