/*
 * Builds readable text from Qt's TLS objects. A fingerprint goes through two steps, the digest as
 * hexadecimal digits and then their grouping by dumpHexPresentation, while the other texts are put
 * together directly from what Qt reports.
 */
#include "ssl-dump.h"

QString dumpCipher(const QSslCipher &cipher)
{
    QString s = QStringLiteral("\n");
    s += QStringLiteral("Authentication:  ") + cipher.authenticationMethod() + '\n';
    s += QStringLiteral("Encryption:      ") + cipher.encryptionMethod() + '\n';
    s += QStringLiteral("Key Exchange:    ") + cipher.keyExchangeMethod() + '\n';
    s += QStringLiteral("Cipher Name:     ") + cipher.name() + '\n';
    s += QStringLiteral("Protocol:        ") + cipher.protocolString() + '\n';
    s += QStringLiteral("Supported Bits:  ") + QString::number(cipher.supportedBits()) + '\n';
    s += QStringLiteral("Used Bits:       ") + QString::number(cipher.usedBits()) + '\n';
    return s;
}

QString dumpCertificate(const QSslCertificate &cert)
{
    if (cert.isNull())
        return QStringLiteral("\n-\n");
    // PEM is plain ASCII, so the Latin-1 conversion loses nothing.
    return QStringLiteral("\n") + cert.toText() + QStringLiteral("\n\n") +
           QString::fromLatin1(cert.toPem());
}

QString dumpCertificateFingerprint(const QSslCertificate &cert,
                                   const QCryptographicHash::Algorithm &algorithm)
{
    if (cert.isNull())
        return QString();
    // toHex writes two digits for each byte, so each pair is one byte: a 32-byte SHA-256 digest
    // gives 64 digits and a text of 95 characters.
    return dumpHexPresentation(cert.digest(algorithm).toHex());
}

QString dumpSslErrors(const QList<QSslError> &errors)
{
    QString s;
    for (const QSslError &error : errors)
        s += error.errorString() + '\n';
    return s;
}

QString dumpHexPresentation(const QByteArray &hex)
{
    // Fewer than two digits make no pair to separate.
    if (hex.size() < 2)
        return QString::fromLatin1(hex).toUpper();
    QString s = QString::fromLatin1(hex.left(2));
    s.reserve(hex.size() + hex.size() / 2);
    // The first pair is already copied, so a colon goes before each later even index: for
    // "a1b2c3", before indexes 2 and 4.
    for (qsizetype i = 2; i < hex.size(); ++i) {
        if (i % 2 == 0)
            s += ':';
        s += QLatin1Char(hex.at(i));
    }
    return s.toUpper();
}
