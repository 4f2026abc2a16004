/*
 * Translates library JSON into ServerRepo values and chooses the picture for one. Each value is
 * filled in a single pass, with the type deciding which members describe owner and group; the
 * pictures then depend only on the fields, through iconPath, getIcon and getPixmap in turn.
 */
#include "server-repo.h"

#include "json-utils.h"
#include "server-api/json-fields.h"

ServerRepo ServerRepo::fromJSON(const json_t *object, json_error_t *)
{
    const Json json(object);
    ServerRepo repo;
    repo.id = json.getString("id");
    repo.name = json.getString("name");
    repo.description = json.getString("desc");
    repo.mtime = json.getLong("mtime");
    repo.size = json.getLong("size");
    repo.root = json.getString("root");
    repo.head_commit_id = json.getString("head_commit_id");
    repo.encrypted = jsonIsTrue(object, "encrypted");
    repo.permission = json.getString("permission");
    // Only the exact text "r" sets the flag; "rw" or a missing permission leaves it false.
    repo.readonly = repo.permission == QLatin1String("r");
    repo.is_virtual = jsonIsTrue(object, "virtual");
    repo.type = json.getString("type");
    if (repo.type == QLatin1String("grepo")) {
        repo.owner_name = json.getString("share_from_name");
        repo.owner = json.getString("share_from");
        repo.group_name = json.getString("owner");
        repo.group_id = int(json.getLong("groupid"));
    } else {
        repo.owner_name = json.getString("owner_name");
        repo.owner = json.getString("owner");
    }
    return repo;
}

std::vector<ServerRepo> ServerRepo::listFromJSON(const json_t *array, json_error_t *error)
{
    return modelsFromArray<ServerRepo>(array,
                                       [error](const json_t *e) { return fromJSON(e, error); });
}

QString ServerRepo::iconPath() const
{
    // The first match wins: an encrypted read-only library shows the encrypted picture. A value
    // fresh from fromJSON does not take this first branch, as the parent fields are not filled
    // there.
    if (isSubfolder())
        return QStringLiteral(":/images/main-panel/folder.png");
    if (encrypted)
        return QStringLiteral(":/images/main-panel/library-encrypted.png");
    if (readonly)
        return QStringLiteral(":/images/main-panel/library-readonly.png");
    return QStringLiteral(":/images/main-panel/library-normal.png");
}

QIcon ServerRepo::getIcon() const
{
    return QIcon(iconPath());
}

QPixmap ServerRepo::getPixmap(int size) const
{
    // QIcon does not enlarge a bitmap, so a picture smaller than `size` keeps its own size.
    return getIcon().pixmap(QSize(size, size), QIcon::Normal, QIcon::Off);
}
