// The client's glue to the desktop: opening and revealing files, the login
// item, the dock icon, bringing a window forward, the clipboard, the program's
// folder and the system's certificate authorities. The desktop calls run on
// the GUI thread; showInGraphicalShell, isCertExpired and
// getSystemCaCertificates may run on any thread.
//
// The dock icon has no equivalent here: the setting is kept and nothing
// changes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <vector>

// Opens the file in its default program without waiting for it; true when a
// program was started.
bool openInNativeExtension(const QString &path);

// Shows the file or folder in the file manager (or opens the folder holding
// it); always true.
bool showInGraphicalShell(const QString &path);

// QDesktopServices::openUrl.
bool openUrl(QUrl url);

namespace utils
{
namespace mac
{

// Whether the client is among the programs the desktop session starts.
bool get_auto_start();
// Adds the client to them, or removes it.
void set_auto_start(bool enable);

// No dock on this desktop: nothing changes (the choice stays stored by the
// settings).
void setDockIconStyle(bool hidden);

// Brings the window of native id `win_id` forward 100 ms later; a hidden
// window only with `force`.
void orderFrontRegardless(unsigned long long win_id, bool force);

void copyTextToPasteboard(const QString &text);

// The folder of the client program (the daemon program lies beside it).
QString mainBundlePath();

// True when the DER certificate has expired, or cannot be parsed; advances
// *der past what was parsed.
bool isCertExpired(const unsigned char **der, unsigned long len);

// The DER bytes of the system's trusted certificate authorities, expired
// ones left out.
std::vector<QByteArray> getSystemCaCertificates();

} // namespace mac
} // namespace utils

// get_auto_start as 0 or 1.
int get_nimbrel_auto_start();
// set_auto_start when `enable` differs from the current state; returns enable.
int set_nimbrel_auto_start(bool enable);
// setDockIconStyle; always 0.
int set_nimbrel_dock_icon_style(bool hidden);
