// Groups of the server and the existing shares of a folder to users and
// groups: plain value types, copied freely; any thread.
#pragma once

#include "server-api/nimbrel-user.h"

#include <QString>

class NimbrelGroup
{
public:
    int id = 0;
    QString name;
    // The group's creator.
    QString owner;
};

// Sent and read as "rw" and "r".
enum SharePermission {
    READ_WRITE = 0,
    READ_ONLY = 1,
};

// Sent and read as share_type "user" and "group".
enum ShareType {
    USER_SHARE = 0,
    GROUP_SHARE = 1,
};

class GroupShareInfo
{
public:
    SharePermission permission = READ_WRITE;
    NimbrelGroup group;
};

class UserShareInfo
{
public:
    SharePermission permission = READ_WRITE;
    NimbrelUser user;
};
