/*
 * Parses and prints the server's version, turns feature names into flags and back, and builds
 * request addresses, cache keys and login parameters. One table pairs each feature name with its
 * flag, and setting, listing and comparing all walk it, so a name and its flag are tied together
 * in one place. Setting searches the whole table, while listing and comparing stop before the last
 * entry.
 */
#include "account.h"

#include "nimbrel-applet.h"
#include "text-utils.h"
#include "url-utils.h"

#include <QHostInfo>

namespace
{

// Feature name and flag, in the order getFeatureStrings lists them; the
// single-sign-on feature last, since it is never listed.
struct Feature {
    const char *name;
    bool ServerInfo::*flag;
};
const Feature kFeatures[] = {
    {"nimbrel-pro", &ServerInfo::proEdition},
    {"office-preview", &ServerInfo::officePreview},
    {"file-search", &ServerInfo::fileSearch},
    {"disable-sync-with-any-folder", &ServerInfo::disableSyncWithAnyFolder},
    {"client-sso-via-local-browser", &ServerInfo::clientSSOViaLocalBrowser},
};
// Counts the leading entries of kFeatures that are listed and compared. A new stored feature goes
// before the last entry and raises this number; otherwise the wrong entries are taken.
const int kStoredFeatures = 4;

int decimalOrZero(const QString &text)
{
    bool ok = false;
    // Base 10 is fixed, so "010" gives 10, while "x" or an empty piece fails and gives 0.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

bool ServerInfo::setVersionFromString(const QString &version)
{
    const QStringList pieces = version.split(QLatin1Char('.'));
    if (pieces.size() < 3)
        return false;
    // "6.1.8" gives 6, 1 and 8; "6.x.8" gives 6, 0 and 8.
    majorVersion = decimalOrZero(pieces[0]);
    minorVersion = decimalOrZero(pieces[1]);
    patchVersion = decimalOrZero(pieces[2]);
    return true;
}

bool ServerInfo::setFeature(const QString &name, bool value)
{
    for (const Feature &f : kFeatures) {
        if (name == QLatin1String(f.name)) {
            this->*f.flag = value;
            return true;
        }
    }
    return false;
}

void ServerInfo::setFeaturesFromList(const QStringList &names)
{
    for (const QString &name : names)
        setFeature(name, true);
}

QString ServerInfo::getVersionString() const
{
    return QString("%1.%2.%3").arg(majorVersion).arg(minorVersion).arg(patchVersion);
}

QStringList ServerInfo::getFeatureStrings() const
{
    QStringList names;
    for (int i = 0; i < kStoredFeatures; ++i) {
        if (this->*kFeatures[i].flag)
            names << QLatin1String(kFeatures[i].name);
    }
    return names;
}

bool ServerInfo::operator==(const ServerInfo &other) const
{
    for (int i = 0; i < kStoredFeatures; ++i) {
        if (this->*kFeatures[i].flag != other.*kFeatures[i].flag)
            return false;
    }
    return majorVersion == other.majorVersion && minorVersion == other.minorVersion &&
           patchVersion == other.patchVersion &&
           encryptedLibraryVersion == other.encryptedLibraryVersion &&
           customBrand == other.customBrand && customLogo == other.customLogo &&
           encryptedLibraryPwdHashAlgo == other.encryptedLibraryPwdHashAlgo &&
           encryptedLibraryPwdHashParams == other.encryptedLibraryPwdHashParams;
}

QUrl Account::getAbsoluteUrl(const QString &relativePath) const
{
    return urlJoin(serverUrl, relativePath);
}

QString Account::getSignature() const
{
    // The token only decides whether there is a key. It is not hashed, so a new token for the same
    // login keeps the key.
    if (token.isEmpty())
        return QString();
    return md5(serverUrl.host(QUrl::FullyDecoded) + username).left(7);
}

QHash<QString, QString> getNimbrelLoginParams(const QString &computerName, const QString &prefix)
{
    QHash<QString, QString> params;
    // The platform this build runs on.
    params.insert(prefix + "platform", "linux");
    // The client id is read without a test, so the application object must exist by now.
    params.insert(prefix + "device_id", nimbApplet->getUniqueClientId());
    params.insert(prefix + "device_name",
                  computerName.isEmpty() ? QHostInfo::localHostName() : computerName);
    params.insert(prefix + "client_version", AMBERSTRAND_VERSION);
    params.insert(prefix + "platform_version", QString(""));
    return params;
}
