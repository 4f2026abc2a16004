// Turns a line edit into a search field for users of the server: once the
// typing pauses for 150 ms it asks the server for the users matching the
// trimmed text (one request per pattern in flight, answers kept 5 s per
// pattern) and lists them, with their avatars, in a pop-up under the field.
// Choosing an entry puts the user's name into the field, keeps the user as
// the selected user and raises the field's returnPressed(). The account's
// own user is never offered. GUI thread only.
//
// The cache clock is replaceable (setClock) for tests; the pop-up is a
// parentless Qt::Popup released with the completer.
#pragma once

#include "account.h"
#include "server-api/nimbrel-user.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class ApiError;
class QLineEdit;
class QTimer;
class QTreeWidget;

class NimbrelUserNameCompleter : public QObject
{
    Q_OBJECT
public:
    // The completer is a child of `editor`, which it does not own.
    NimbrelUserNameCompleter(const Account &account, QLineEdit *editor);
    ~NimbrelUserNameCompleter() override;

    // Its e-mail is empty when no entry was chosen since the last search
    // started.
    const NimbrelUser &currentSelectedUser() const { return selected_user_; }

    bool eventFilter(QObject *obj, QEvent *ev) override;

    // The clock of the answer cache, milliseconds since the epoch; the
    // system clock unless a test sets another.
    void setClock(std::function<qint64()> now) { now_ = std::move(now); }
    QTreeWidget *popup() const { return popup_; }

private Q_SLOTS:
    void onSearchUsersSuccess(const QList<NimbrelUser> &contacts);
    void onSearchUsersFailed(const ApiError &error);
    void doneCompletion();
    void preventSuggest();
    void autoSuggest();
    void showCompletion(const QList<NimbrelUser> &users, const QString &pattern);
    void onAvatarUpdated(const QString &email, const QImage &avatar);

private:
    struct CachedAnswer {
        QSet<NimbrelUser> users;
        qint64 stored_msec = 0;
    };

    Account account_;
    QLineEdit *editor_;
    QTreeWidget *popup_;
    QTimer *timer_;
    QSet<QString> pending_;
    QHash<QString, CachedAnswer> cache_;
    NimbrelUser selected_user_;
    std::function<qint64()> now_;
};
