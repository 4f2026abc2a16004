// Linux: QDesktopServices for opening, and the freedesktop file-manager
// D-Bus interface (org.freedesktop.FileManager1.ShowItems) for revealing,
// called asynchronously; a failed call falls back to opening the parent
// folder.
#include "desktop-open.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool nimb_desktop_open_path(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

namespace
{

// Last resort for a reveal, so the result is ignored. absolutePath() drops the last component: for
// /a/b.txt the folder /a is opened.
void openParent(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void revealOnGuiThread(const QString &path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no bus there is no call whose failure could trigger the fallback, so it is taken here.
    if (!bus.isConnected()) {
        openParent(path);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1",
                                                       "/org/freedesktop/FileManager1",
                                                       "org.freedesktop.FileManager1", "ShowItems");
    // ShowItems takes a list of URIs, not paths, and a startup id, left empty here.
    call << QStringList{QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString()}
         << QString();
    // The reply arrives after this function has returned: qApp owns the watcher, and the lambda
    // keeps its own copy of the path.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, qApp,
                     [path](QDBusPendingCallWatcher *w) {
                         if (w->isError())
                             openParent(path);
                         w->deleteLater();
                     });
}

} // namespace

void nimb_desktop_reveal(const QString &path)
{
    if (!qApp)
        return;
    // Queued even when the caller is already on the GUI thread.
    QMetaObject::invokeMethod(
        qApp, [path] { revealOnGuiThread(path); }, Qt::QueuedConnection);
}
