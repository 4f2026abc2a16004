// Linux: Qt's system CA list, which its TLS back end reads from the
// distribution's bundle (Debian: /etc/ssl/certs).
#include "system-ca.h"

#include <QSslCertificate>
#include <QSslConfiguration>

std::vector<QByteArray> nimb_system_ca_certificates()
{
    std::vector<QByteArray> certs;
    for (const QSslCertificate &cert : QSslConfiguration::systemCaCertificates())
        certs.push_back(cert.toDer());
    return certs;
}
