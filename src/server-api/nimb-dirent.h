// One entry of a folder listing on the server: plain value type, copied
// freely and registered with the meta-type system (lists of it travel in
// signals); any thread.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <jansson.h>

class NimbDirent
{
public:
    enum Type {
        Folder = 0,
        File = 1,
    };

    // One entry from a listing element (borrowed); a missing or mistyped
    // member reads as empty, 0 or false. A file only when "type" is exactly
    // "file"; read-only only when "permission" is exactly "r"; a folder's
    // size stays 0. `error` is not used.
    static NimbDirent fromJSON(const json_t *object, json_error_t *error);
    // One entry per element, in order; empty when `array` is no array.
    static QList<NimbDirent> listFromJSON(const json_t *array, json_error_t *error);
    // An entry the browser has just created or uploaded, dated now.
    static NimbDirent dir(const QString &name);
    static NimbDirent file(const QString &name, quint64 size);

    // lock_owner_name, or lock_owner when the name is empty.
    QString getLockOwnerDisplayString() const;
    bool isDir() const { return type == Folder; }

    Type type = Folder;
    bool readonly = false;
    QString id;
    QString name;
    quint64 size = 0;
    qint64 mtime = 0;
    bool is_locked = false;
    bool locked_by_me = false;
    QString lock_owner;
    QString lock_owner_name;
    qint64 lock_time = 0;
    QString modifier_name;
};

Q_DECLARE_METATYPE(NimbDirent)
