/*
 * Turns the program's arguments into environment variables, one-shot actions or a link handed on.
 * parseCommandLineOptions has to run before anything reads those variables; runCommandLineActions
 * then uses the same parser and tells its caller whether the program is finished. The ping and
 * stop actions talk to a running copy over its RPC service and print the outcome to standard
 * output.
 */
#include "command-line.h"

#include "applet-rpc-server.h"
#include "desktop-glue.h"
#include "dialogs/uninstall-helper-dialog.h"
#include "modal.h"
#include "open-local-helper.h"
#include "process-utils.h"
#include "settings-manager.h"
#include "text-utils.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>
#include <memory>

void parseCommandLineOptions(QCommandLineParser *parser, const QStringList &arguments)
{
    // Entries with a third argument take a value; the others are plain switches. Either name of a
    // pair finds the option, so isSet("delay") is true for -D as well.
    const QList<QCommandLineOption> options = {
        QCommandLineOption(QStringList{"D", "delay"}),
        QCommandLineOption(QStringList{"K", "stop"}),
        QCommandLineOption(QStringList{"P", "ping"}),
        QCommandLineOption(QStringList{"X", "remove-user-data"}),
        QCommandLineOption(QStringList{"c", "config-dir"}, "The config dir", "config"),
        QCommandLineOption(QStringList{"d", "data-dir"}, "The data dir", "data"),
        QCommandLineOption(QStringList{"f", "open-local-file"}, "Open a local file", "file"),
        QCommandLineOption(QStringList{"l", "stdout"}),
    };
    parser->addOptions(options);
    parser->process(arguments);

    if (parser->isSet("delay"))
        msleep(1000);
    if (parser->isSet("config-dir"))
        qputenv("DOVEL_CONF_DIR", parser->value("config-dir").toUtf8());
    // Configurator::readNimbrelIni looks at this variable before the ini file, so -d overrides the
    // recorded data folder without rewriting it.
    if (parser->isSet("data-dir"))
        qputenv("NIMBREL_DATA_DIR", parser->value("data-dir").toUtf8());
    if (parser->isSet("stdout"))
        qputenv("LOG_STDOUT", QByteArray(""));
}

bool runCommandLineActions(const QCommandLineParser &parser)
{
    // When several are given, only one runs: -K goes before -P, and -P before -X. The last branch
    // needs no test of its own, as the outer condition leaves only -X.
    if (parser.isSet("stop") || parser.isSet("ping") || parser.isSet("remove-user-data")) {
        if (parser.isSet("stop"))
            do_stop();
        else if (parser.isSet("ping"))
            do_ping();
        else
            do_remove_user_data();
        std::fflush(stdout);
        return true;
    }
    if (parser.isSet("open-local-file")) {
        OpenLocalHelper::instance()->handleOpenLocalFromCommandLine(
            parser.value("open-local-file"));
        return false;
    }
    // The desktop entry hands a link of the scheme over as the one argument,
    // and starts the program without any from the applications list.
    const QStringList arguments = parser.positionalArguments();
    if (!arguments.isEmpty() && QUrl(arguments.first()).scheme() == QLatin1String("amberstrand"))
        OpenLocalHelper::instance()->handleOpenLocalFromCommandLine(arguments.first());
    return false;
}

int handOverToRunningInstance()
{
    if (OpenLocalHelper::instance()->activateRunningInstance()) {
        std::printf("Activated running instance of nimbrel client\n");
        return 0;
    }
    QMessageBox box(QMessageBox::Warning, getBrand(),
                    QObject::tr("%1 Client is already running").arg(getBrand()), QMessageBox::Ok);
    runModal(&box);
    return -1;
}

void do_ping()
{
    // The caller owns the client that getClient() returns; the unique_ptr frees it on the early
    // return as well.
    std::unique_ptr<NimbrelAppletRpcServer::Client> client(NimbrelAppletRpcServer::getClient());
    if (!client->connect()) {
        std::printf("failed to connect to applet rpc server\n");
        return;
    }
    QString reply;
    if (!client->sendPingCommand(&reply))
        std::printf("failed to send ping command\n");
    else
        std::printf("response: %s\n", reply.toUtf8().constData());
}

void do_stop()
{
    std::unique_ptr<NimbrelAppletRpcServer::Client> client(NimbrelAppletRpcServer::getClient());
    if (!client->connect()) {
        std::printf("failed to connect to applet rpc server\n");
        return;
    }
    std::printf("exit command: %s\n", client->sendExitCommand() ? "success" : "failed");
}

int do_remove_user_data()
{
    // Comes first, so that a running copy is asked to leave before its settings are cleared. With
    // no copy running, do_stop prints that it could not connect and returns, and the removal goes
    // on.
    do_stop();
    // The report shows before the prompt waits for the user.
    std::fflush(stdout);
    set_nimbrel_auto_start(false);
    SettingsManager::removeAllSettings();
    UninstallHelperDialog dialog;
    return runAsOnlyWindow(&dialog);
}
