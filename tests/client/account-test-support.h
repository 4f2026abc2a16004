// Shared by the account manager's tests: rows read from a database file
// and a log of the manager's signals.
#pragma once

#include "account-manager.h"

#include <QFile>
#include <QObject>
#include <QStringList>

#include <sqlite3.h>

// The rows of `sql` on the database at `path`, each as its columns joined
// by "|" (NULL as "NULL").
inline QStringList query(const QString &path, const QString &sql)
{
    QStringList rows;
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
                columns << (text ? QString::fromUtf8(text) : QString("NULL"));
            }
            rows << columns.join('|');
        }
    } else {
        rows << QString("error: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// The manager's signals in the order they came, with the account of those
// that carry one.
class SignalLog : public QObject
{
public:
    explicit SignalLog(AccountManager *m)
    {
        connect(m, &AccountManager::beforeAccountSwitched, this, [this] { names << "before"; });
        connect(m, &AccountManager::accountsChanged, this, [this] { names << "changed"; });
        connect(m, &AccountManager::accountAboutToRelogin, this,
                [this](const Account &a) { names << "aboutToRelogin " + a.username; });
        connect(m, &AccountManager::accountRequireRelogin, this,
                [this](const Account &a) { names << "requireRelogin " + a.username; });
        connect(m, &AccountManager::accountInfoUpdated, this,
                [this](const Account &a) { names << "info " + a.username; });
    }
    QStringList names;
};
