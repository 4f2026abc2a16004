// Entry point of amberstrand-client.
#include "application.h"
#include "command-line.h"
#include "icon-font.h"
#include "nimbrel-applet.h"
#include "pending-core.h"
#include "process-utils.h"
#include "text-utils.h"
#include "views/nimbrel-proxy-style.h"

#include <QCommandLineParser>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char **argv)
{
    // High-DPI pixmaps are always on in Qt 6; the attribute is gone.
    Application app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(getBrand());
    QCoreApplication::setOrganizationDomain("amberstrand.org");
    QCoreApplication::setApplicationName(QString("%1 Client").arg(getBrand()));

    I18NHelper::getInstance()->init();
    QApplication::setStyle(new NimbrelProxyStyle);

    // The options that move folders are read before the application object
    // takes its configuration folder.
    QCommandLineParser parser;
    parseCommandLineOptions(&parser, QCoreApplication::arguments());

    NimbrelApplet applet;
    nimbApplet = &applet;
    runCommandLineActions(parser);

    if (count_process("amberstrand-client") < 2) {
        awesome = new IconFont(qApp);
        awesome->initFontAwesome();
        applet.start();
        return QApplication::exec();
    }

    if (OpenLocalHelper::instance()->activateRunningInstance()) {
        std::printf("Activated running instance of nimbrel client\n");
        return 0;
    }
    QMessageBox::warning(nullptr, getBrand(),
                         QObject::tr("%1 Client is already running").arg(getBrand()),
                         QMessageBox::Ok);
    return -1;
}
