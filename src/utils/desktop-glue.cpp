/*
 * Passes the client's desktop requests on to the nimb_* helpers and Qt. Reading and changing the
 * login item both go through clientEntry, so they refer to the same entry. The certificate list is
 * the one place that filters: getSystemCaCertificates puts each DER block through isCertExpired
 * and keeps those still valid.
 */
#include "desktop-glue.h"

#include "autostart.h"
#include "clipboard.h"
#include "desktop-open.h"
#include "system-ca.h"
#include "window-front.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include <openssl/x509.h>

namespace
{

NimbAutostartEntry clientEntry()
{
    NimbAutostartEntry entry;
    entry.file_name = "amberstrand-client";
    entry.display_name = "Nimbrel Client";
    entry.icon = "amberstrand";
    // The path of the running executable, so the entry names the binary that wrote it.
    entry.program = QCoreApplication::applicationFilePath().toStdString();
    return entry;
}

} // namespace

bool openInNativeExtension(const QString &path)
{
    return nimb_desktop_open_path(path);
}

bool showInGraphicalShell(const QString &path)
{
    nimb_desktop_reveal(path);
    return true;
}

bool openUrl(QUrl url)
{
    return QDesktopServices::openUrl(url);
}

namespace utils
{
namespace mac
{

bool get_auto_start()
{
    return nimb_autostart_get(clientEntry());
}

void set_auto_start(bool enable)
{
    if (nimb_autostart_set(clientEntry(), enable) < 0)
        qWarning("failed to %s the login item", enable ? "add" : "remove");
}

void setDockIconStyle(bool) {}

void orderFrontRegardless(unsigned long long win_id, bool force)
{
    nimb_window_order_front(quintptr(win_id), force);
}

void copyTextToPasteboard(const QString &text)
{
    nimb_clipboard_set_text(text);
}

QString mainBundlePath()
{
    return QCoreApplication::applicationDirPath();
}

bool isCertExpired(const unsigned char **der, unsigned long len)
{
    X509 *cert = d2i_X509(nullptr, der, long(len));
    if (!cert)
        return true; // unusable bytes are never trusted
    // The comparison is negative for a time that has passed, so a certificate that ended yesterday
    // gives true.
    const bool expired = X509_cmp_current_time(X509_getm_notAfter(cert)) < 0;
    X509_free(cert);
    return expired;
}

std::vector<QByteArray> getSystemCaCertificates()
{
    std::vector<QByteArray> certs;
    for (QByteArray &der : nimb_system_ca_certificates()) {
        // isCertExpired advances the pointer it is given, so it gets this separate one; der still
        // holds the full bytes when it is moved into the result.
        const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
        if (!isCertExpired(&p, der.size()))
            certs.push_back(std::move(der));
    }
    return certs;
}

} // namespace mac
} // namespace utils

int get_nimbrel_auto_start()
{
    return utils::mac::get_auto_start() ? 1 : 0;
}

int set_nimbrel_auto_start(bool enable)
{
    // Writes only on a change, so repeating a call touches nothing. The return value echoes the
    // request, not the outcome.
    if (enable != utils::mac::get_auto_start())
        utils::mac::set_auto_start(enable);
    return enable ? 1 : 0;
}

int set_nimbrel_dock_icon_style(bool hidden)
{
    utils::mac::setDockIconStyle(hidden);
    return 0;
}
