/*
 * Extends the GUI application object to route file-open links either straight to the link opener
 * or into its pending slot.
 */
#include "application.h"

#include "nimbrel-applet.h"
#include "open-local-helper.h"

#include <QFileOpenEvent>

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::event(QEvent *e)
{
    if (e->type() == QEvent::FileOpen) {
        const QUrl url = static_cast<QFileOpenEvent *>(e)->url();
        if (url.scheme() == "amberstrand") {
            const QByteArray encoded = url.toEncoded(QUrl::FullyEncoded);
            qWarning("[FileOpen] trying to open %s\n", encoded.constData());
            if (nimbApplet && nimbApplet->started())
                OpenLocalHelper::instance()->openLocalFile(url);
            else
                OpenLocalHelper::instance()->setPendingLink(QString::fromUtf8(encoded));
            // Reports the event as handled, so a link of this scheme does not also reach
            // QApplication.
            return true;
        }
    }
    return QApplication::event(e);
}
