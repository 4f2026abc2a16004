// A user of the server, as the sharing dialogs list and pick them: plain
// value type, copied freely; any thread. Users are the same user when their
// e-mails are equal, and sets of users are keyed by e-mail.
#pragma once

#include <QHash>
#include <QString>

class NimbrelUser
{
public:
    bool operator==(const NimbrelUser &other) const { return email == other.email; }
    bool operator!=(const NimbrelUser &other) const { return !(*this == other); }

    QString avatar_url;
    QString email;
    QString contact_email;
    QString name;
};

inline size_t qHash(const NimbrelUser &user, size_t seed = 0)
{
    return qHash(user.email, seed);
}
