// Linux: Qt's system CA list, which its TLS back end reads from the
// distribution's store (Debian: /etc/ssl/certs). That store holds each
// certificate more than once (the bundle file and one file per
// certificate), and Qt hands every copy on: equal certificates are kept once.
#include "system-ca.h"

#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>

std::vector<QByteArray> nimb_system_ca_certificates()
{
    std::vector<QByteArray> certs;
    QSet<QByteArray> seen;
    for (const QSslCertificate &cert : QSslConfiguration::systemCaCertificates()) {
        QByteArray der = cert.toDer();
        if (!seen.contains(der)) {
            seen.insert(der);
            certs.push_back(std::move(der));
        }
    }
    return certs;
}
