/*
 * Keeps trusted certificates in a hash table backed by an SQLite table. start() opens the database
 * and fills the hash through loadRow; from then on lookups read the hash alone, while
 * saveCertificate updates the hash first and the database second. Both sides use the text certKey
 * derives from a URL, so changing that derivation would orphan the rows already stored.
 */
#include "certs-manager.h"

#include "configurator.h"
#include "nimbrel-applet.h"
#include "sqlite-utils.h"

#include <QDir>
#include <QMutexLocker>

CertsManager::~CertsManager()
{
    sqlite3_close(db_);
}

QString CertsManager::certKey(const QUrl &url)
{
    QUrl key;
    key.setScheme(url.scheme());
    key.setHost(url.host(QUrl::FullyDecoded), QUrl::DecodedMode);
    key.setPort(url.port());
    return key.toString();
}

int CertsManager::start()
{
    const QString path = QDir(nimbApplet->configurator()->nimbrelDir()).filePath("certs.db");
    const QByteArray native = QFile::encodeName(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(native.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        const char *message = db ? sqlite3_errmsg(db) : nullptr;
        qWarning("failed to open certs database %s: %s", native.constData(),
                 message ? message : "no error given");
        // A failed open can still hand back a handle that has to be closed. The message belongs to
        // that handle, so it is printed first.
        sqlite3_close(db);
        nimbApplet->errorAndExit(tr("failed to open certs database"));
        return -1;
    }
    // The daemon reads the file while the client may write it.
    sqlite3_busy_timeout(db, 500);
    db_ = db;

    sqlite_query_exec(db_, "CREATE TABLE IF NOT EXISTS Certs (url VARCHAR(255) PRIMARY KEY, "
                           "cert TEXT)");
    sqlite_foreach_selected_row(db_, "SELECT url, cert FROM Certs", &CertsManager::loadRow, this);
    return 0;
}

bool CertsManager::loadRow(sqlite3_stmt *stmt, void *data)
{
    auto *self = static_cast<CertsManager *>(data);
    const auto *url = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
    const auto *cert_text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1));
    if (!url || !cert_text)
        return true;
    const QSslCertificate cert(QByteArray::fromBase64(cert_text), QSsl::Pem);
    if (cert.isNull()) {
        qWarning("certs database: the certificate stored for %s does not parse", url);
        return true;
    }
    QMutexLocker lock(&self->mutex_);
    self->certs_.insert(QString::fromUtf8(url), cert);
    return true;
}

void CertsManager::saveCertificate(const QUrl &url, const QSslCertificate &cert)
{
    const QString key = certKey(url);
    {
        // The block ends the lock before the database work, so a lookup on another thread does not
        // wait for a write that may spend 500 ms on a busy file.
        QMutexLocker lock(&mutex_);
        certs_.insert(key, cert);
    }
    if (!db_)
        return;

    // Bound values: no key can change the statement.
    const QByteArray key_text = key.toUtf8();
    const QByteArray cert_text = cert.toPem().toBase64();
    sqlite3_stmt *stmt = nullptr;
    int rc =
        sqlite3_prepare_v2(db_, "REPLACE INTO Certs (url, cert) VALUES (?, ?)", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key_text.constData(), int(key_text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, cert_text.constData(), int(cert_text.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt);
    }
    // One test covers both steps: a failed prepare leaves its error code in rc, and a completed
    // REPLACE gives SQLITE_DONE. Finalizing comes after the message is read, and accepts the null
    // statement of a failed prepare.
    if (rc != SQLITE_DONE)
        qWarning("failed to save the certificate of %s: %s", key_text.constData(),
                 sqlite3_errmsg(db_));
    sqlite3_finalize(stmt);
}

QSslCertificate CertsManager::getCertificate(const QUrl &url)
{
    const QString key = certKey(url);
    QMutexLocker lock(&mutex_);
    return certs_.value(key);
}
