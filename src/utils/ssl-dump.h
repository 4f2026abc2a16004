// Texts that describe a TLS connection's cipher, certificates and errors, for
// the log and for the questions about untrusted certificates. Free functions
// without state; safe on any thread.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QSslCertificate>
#include <QSslCipher>
#include <QSslError>
#include <QString>

// "\n" and seven lines "<label padded to 17>value\n": authentication,
// encryption, key exchange, name, protocol, supported and used bits.
QString dumpCipher(const QSslCipher &cipher);

// "\n-\n" for a null certificate, else "\n", its text form, "\n\n", its PEM.
QString dumpCertificate(const QSslCertificate &cert);

// The certificate's digest as upper-case hexadecimal byte pairs joined by
// ":"; empty for a null certificate.
QString dumpCertificateFingerprint(const QSslCertificate &cert,
                                   const QCryptographicHash::Algorithm &algorithm);

// Each error's text followed by "\n", in order.
QString dumpSslErrors(const QList<QSslError> &errors);

// Hexadecimal digits (one per byte) in upper case with ":" between pairs:
// "a1b2c3" gives "A1:B2:C3", "abc" gives "AB:C".
QString dumpHexPresentation(const QByteArray &hex);
