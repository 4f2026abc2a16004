// Entry point of amberstrand-client.
#include "application.h"
#include "command-line.h"
#include "i18n-helper.h"
#include "icon-font.h"
#include "nimbrel-applet.h"
#include "process-end.h"
#include "process-utils.h"
#include "text-utils.h"
#include "views/nimbrel-proxy-style.h"

#include <QCommandLineParser>

int main(int argc, char **argv)
{
    // High-DPI pixmaps are always on in Qt 6; the attribute is gone. The
    // single-sign-on web view needs GL contexts shared before the
    // application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(getBrand());
    QCoreApplication::setOrganizationDomain("amberstrand.org");
    QCoreApplication::setApplicationName(QString("%1 Client").arg(getBrand()));
    // A log-out or `kill` ends the client as its own quit does, daemon and all.
    nimb_quit_on_termination_signals();

    I18NHelper::getInstance()->init();
    QApplication::setStyle(new NimbrelProxyStyle);

    // The options that move folders are read before the application object
    // takes its configuration folder.
    QCommandLineParser parser;
    parseCommandLineOptions(&parser, QCoreApplication::arguments());

    NimbrelApplet applet;
    nimbApplet = &applet;
    if (runCommandLineActions(parser))
        return 0;

    // Copies are counted by the name this program runs under, so that a copy
    // started under another name (the tests') keeps the rule among its own.
    if (count_own_copies() < 2) {
        awesome = new IconFont(qApp);
        awesome->initFontAwesome();
        applet.start();
        return QApplication::exec();
    }
    return handOverToRunningInstance();
}
