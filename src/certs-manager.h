// The server certificates the user chose to trust although TLS verification
// failed for them, kept in memory and in "certs.db" in the data folder,
// where the daemon reads them too (it adds them to the trust store of its
// own connections). One instance, owned by the application object.
// start and saveCertificate run on the GUI thread; getCertificate on any
// thread (the REST client on the GUI thread, the file browser's transfers on
// their worker).
//
// DESIGN: one mutex guards the table in memory, held for each lookup and
// each update and never across SQLite calls; only the GUI thread writes the
// database. A certificate is stored under its server's key (scheme, host
// and a port the URL names), so every address of one server shares it; in
// the file its PEM text is kept as one line of standard Base64, the form the
// daemon decodes.
//
// Table Certs(url, cert); writes use bound values. A file that cannot be opened
// ends the client; an unparsable row is skipped and kept.
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <sqlite3.h>

class CertsManager
{
    Q_DECLARE_TR_FUNCTIONS(CertsManager)
public:
    CertsManager() = default;
    // Closes the database.
    ~CertsManager();
    CertsManager(const CertsManager &) = delete;
    CertsManager &operator=(const CertsManager &) = delete;

    // Opens "certs.db" in the data folder, creating its table, and loads the
    // certificates (rows that do not parse are skipped and kept). 0, or -1
    // when the file cannot be opened: then the client ends through the
    // application object's fatal-error exit.
    int start();

    // Trusts `cert` for the server of `url` from now on, in memory at once
    // and in the database when it is open (a failed write is logged; the
    // certificate is then trusted until the client quits).
    void saveCertificate(const QUrl &url, const QSslCertificate &cert);
    // The certificate trusted for the server of `url`, or a null one.
    QSslCertificate getCertificate(const QUrl &url);

    // "scheme://host[:port]": the host fully decoded, the port only when
    // `url` names one.
    static QString certKey(const QUrl &url);

private:
    static bool loadRow(sqlite3_stmt *stmt, void *data);

    QHash<QString, QSslCertificate> certs_;
    QMutex mutex_;
    sqlite3 *db_ = nullptr;
};
