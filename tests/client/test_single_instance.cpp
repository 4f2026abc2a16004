// The single-instance service: its commands in one process (server and
// client), and real client programs reaching a running one: a second start,
// --ping, -f, a link as the one argument, --stop and --remove-user-data.
// Built a second time (ON_X_DISPLAY) for a virtual X display without tray
// host, where a second start from the desktop entry brings the running
// client's closed window back.
#include "client-test-support.h"

#include "applet-rpc-server.h"
#include "configurator.h"
#include "open-local-helper.h"
#include "process-utils.h"
#include "rpc-server-proxy.h"

#include <QProcess>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

#ifdef ON_X_DISPLAY
#include "text-utils.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace
{

// Generous bounds that only end a broken run.
const int kLimitMs = 60000;

const QString kDataRel = "sync/Amberstrand/.amberstrand-data";

using Client = std::unique_ptr<NimbrelAppletRpcServer::Client>;

Client newClient()
{
    return Client(NimbrelAppletRpcServer::getClient());
}

#ifndef ON_X_DISPLAY
// A link of the client's scheme to a file whose name has spaces, non-ASCII
// characters and a percent sign.
QUrl fileLink()
{
    QUrl url;
    url.setScheme("amberstrand");
    url.setHost("openfile");
    QUrlQuery query;
    query.addQueryItem("repo_id", "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11");
    query.addQueryItem("path", "/Docs/a b é 100%.txt");
    url.setQuery(query);
    return url;
}

// The "path" of a link as the receiving side decodes it.
QString linkPath(const QUrl &url)
{
    return QUrlQuery(url).queryItemValue("path", QUrl::FullyDecoded);
}
#endif

// How one run of a one-shot client program ended.
struct Run {
    int code = -1000; // -1000: it did not end normally
    QString out;
};

// Runs the client program `program` with `args` until it ends. With
// `answer_after`, the program waits for the user once it has printed that
// text (the uninstall prompt), and a termination signal answers, as quitting
// would.
Run runClient(const QString &program, const QStringList &args,
              const QString &answer_after = QString())
{
    Run run;
    QProcess p;
    p.start(program, args);
    QByteArray out;
    if (!answer_after.isEmpty()) {
        waitUntil(
            [&] {
                p.waitForReadyRead(100);
                out += p.readAllStandardOutput();
                return out.contains(answer_after.toUtf8()) || p.state() == QProcess::NotRunning;
            },
            kLimitMs);
        p.terminate();
    }
    if (p.waitForFinished(kLimitMs) && p.exitStatus() == QProcess::NormalExit)
        run.code = p.exitCode();
    out += p.readAllStandardOutput();
    // The action's report alone: the language chosen at start goes to the
    // client's log, not to standard output.
    run.out = QString::fromUtf8(out);
    return run;
}

// The user's own client, running beside the test's programs while this
// lives: an idle program of the user named amberstrand-client.
class UsersOwnClient
{
public:
    explicit UsersOwnClient(const TestHome &home)
    {
        const QString program = home.path("amberstrand-client");
        if (QFile::link(IDLE_PROGRAM_PATH, program)) {
            proc_.start(program, QStringList());
            proc_.waitForStarted(kLimitMs);
        }
    }
    ~UsersOwnClient()
    {
        proc_.kill();
        proc_.waitForFinished(kLimitMs);
    }
    bool running() const { return proc_.state() == QProcess::Running; }

private:
    QProcess proc_;
};

template <typename Fn> bool waitFor(Fn done)
{
    return waitUntil(done, kLimitMs);
}

// A running client program (under the test's name for it, so that later
// starts under that name count it) in the test's home; it is ended, with its
// daemon, when this goes.
class RunningClient
{
public:
    explicit RunningClient(const TestHome &home) : home_(home)
    {
        proc_.setProcessChannelMode(QProcess::ForwardedChannels);
        proc_.start(testClientProgram(home), QStringList());
    }
    ~RunningClient()
    {
        proc_.kill();
        proc_.waitForFinished(kLimitMs);
        shutdown_process_in_data_dir("amberstrand-daemon",
                                     QFile::encodeName(home_.path(kDataRel)).constData());
    }

    // Waits until its single-instance service answers "ping".
    bool waitUntilServing()
    {
        return waitFor([this] {
                   if (proc_.state() == QProcess::NotRunning)
                       return true;
                   Client client = newClient();
                   QString reply;
                   return client->connect() && client->sendPingCommand(&reply);
               }) &&
               proc_.state() != QProcess::NotRunning;
    }
    bool logHas(const QString &text) const
    {
        return waitFor([&] {
            return QString::fromUtf8(TestHome::readFile(home_.dovelDir() + "/logs/applet.log"))
                .contains(text);
        });
    }
    qint64 pid() const { return proc_.processId(); }
    // True when it ended by itself with status 0.
    bool endsWithStatusZero()
    {
        return proc_.waitForFinished(kLimitMs) && proc_.exitStatus() == QProcess::NormalExit &&
               proc_.exitCode() == 0;
    }

private:
    const TestHome &home_;
    QProcess proc_;
};

#ifdef ON_X_DISPLAY

// The X display as the window manager would see it: top-level windows by
// process and title, whether one is on screen, and the close request of its
// title bar.
class XDisplay
{
public:
    XDisplay() : c_(xcb_connect(nullptr, nullptr)) {}
    ~XDisplay() { xcb_disconnect(c_); }
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    bool connected() const { return !xcb_connection_has_error(c_); }

    // The first top-level window on screen of process `pid` whose title
    // starts with `title`; 0 when there is none. (Qt destroys a window
    // that accepted its close, and makes a new one to show it again.)
    xcb_window_t shown(qint64 pid, const QString &title)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root), nullptr);
        if (!tree)
            return 0;
        xcb_window_t found = 0;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            const QByteArray owner = property(children[i], atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
            if (owner.size() != 4 || *reinterpret_cast<const quint32 *>(owner.constData()) != pid)
                continue;
            const QByteArray name =
                property(children[i], atom("_NET_WM_NAME"), atom("UTF8_STRING"));
            if (QString::fromUtf8(name).startsWith(title) && onScreen(children[i]))
                found = children[i];
        }
        std::free(tree);
        return found;
    }

    // What a window manager sends when the user closes the window.
    void close(xcb_window_t window)
    {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof(event));
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(c_);
    }

private:
    bool onScreen(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return viewable;
    }
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, name, type, 0, 1024), nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    xcb_connection_t *c_;
};

// The arguments the desktop entry's Exec line gives the program when the
// user starts it from the applications list: no link, so its field code
// goes.
QStringList desktopEntryArguments()
{
    QString exec;
    for (const QString &line :
         QString::fromUtf8(TestHome::readFile(DESKTOP_ENTRY_PATH)).split('\n'))
        if (line.startsWith("Exec="))
            exec = line.mid(5);
    QStringList words = exec.split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.takeFirst() != "amberstrand-client")
        return {"<not the client's entry>"};
    words.removeAll("%u");
    return words;
}

#endif

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
#ifdef ON_X_DISPLAY
    void secondStartShowsTheClosedWindow();
#else
    void commandsInOneProcess();
    void nothingListening();
    void unreachableSocketFailsTheStart();
    void programsReachTheRunningClient();
    void stopActionsEndTheRunningClient_data();
    void stopActionsEndTheRunningClient();
#endif
};

#ifdef ON_X_DISPLAY

// Without a tray, closing the window leaves nothing of the client on
// screen; starting the program again from its desktop entry shows the
// running client's window.
void SingleInstanceTest::secondStartShowsTheClosedWindow()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    XDisplay display;
    QVERIFY(display.connected());
    RunningClient first(home);
    QVERIFY2(first.waitUntilServing(), "the first client program did not come up alone");

    const QString title = getBrand();
    QVERIFY(waitFor([&] { return display.shown(first.pid(), title) != 0; }));
    // Closed as the user does, again if the client was still starting.
    QVERIFY(waitFor([&] {
        if (const xcb_window_t shown = display.shown(first.pid(), title))
            display.close(shown);
        return display.shown(first.pid(), title) == 0;
    }));

    // The entry's arguments, under the test's own name for the program.
    const Run second = runClient(testClientProgram(home), desktopEntryArguments());
    QCOMPARE(second.out, QString("Activated running instance of nimbrel client\n"));
    QCOMPARE(second.code, 0);
    QVERIFY(waitFor([&] { return display.shown(first.pid(), title) != 0; }));
}

#else

void SingleInstanceTest::commandsInOneProcess()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);

    // What reaches the GUI thread, in order.
    QStringList got;
    QUrl got_url;
    QObject receiver;
    RpcServerProxy *proxy = RpcServerProxy::instance();
    connect(proxy, &RpcServerProxy::activateCommand, &receiver, [&] { got << "activate"; });
    connect(proxy, &RpcServerProxy::exitCommand, &receiver, [&] { got << "exit"; });
    connect(proxy, &RpcServerProxy::openNimbrelUrlCommand, &receiver, [&](const QUrl &url) {
        got << "open";
        got_url = url;
    });

    NimbrelAppletRpcServer::instance()->start();
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(QFileInfo(home.path(kDataRel + "/nimbrel_client.sock")).exists());

    Client client = newClient();
    QVERIFY(client->connect());
    QString reply;
    QVERIFY(client->sendPingCommand(&reply));
    QCOMPARE(reply, QString("pong"));
    // Answered on the library's thread: nothing reached the GUI thread.
    QVERIFY(client->sendActivateCommand());
    QVERIFY(client->sendOpenNimbrelUrlCommand(fileLink()));
    // Received now, carried out later: the client quits from its event loop.
    QVERIFY(client->sendExitCommand());
    QCOMPARE(got, QStringList());
    QCOMPARE(runEventLoopUntilExit(kLimitMs), 0);

    QCOMPARE(got, (QStringList{"activate", "open", "exit"}));
    QCOMPARE(got_url, fileLink());
    QCOMPARE(linkPath(got_url), QString("/Docs/a b é 100%.txt"));
}

void SingleInstanceTest::nothingListening()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    Client client = newClient();
    QVERIFY(!client->connect());
    QString reply = "kept";
    QVERIFY(!client->sendPingCommand(&reply));
    QCOMPARE(reply, QString("kept"));
    QVERIFY(!client->sendActivateCommand());
    QVERIFY(!client->sendExitCommand());
    QVERIFY(!client->sendOpenNimbrelUrlCommand(fileLink()));
    QVERIFY(!OpenLocalHelper::instance()->activateRunningInstance());
}

void SingleInstanceTest::unreachableSocketFailsTheStart()
{
    // Once set up, the data folder moves to one so deep that no socket in it
    // can be reached (the variable is taken as it is, unlike a folder the
    // user picks).
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    QString deep = home.path("deep");
    while (deep.size() < 4085)
        deep += "/" + QString(qMin(200, 4085 - int(deep.size())), 'd');
    QVERIFY(QDir().mkpath(deep));
    qputenv("NIMBREL_DATA_DIR", QFile::encodeName(deep));

    NimbrelAppletRpcServer::instance()->start();
    QCOMPARE(applet->configurator()->nimbrelDir(), deep);
    QCOMPARE(boxes.texts, QStringList{"failed to initialize"});
    QCOMPARE(runEventLoopOnce(), 1);
    Client client = newClient();
    QVERIFY(!client->connect());
}

void SingleInstanceTest::programsReachTheRunningClient()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    // Neither counted by the test's programs nor counting them.
    UsersOwnClient users(home);
    QVERIFY(users.running());
    QVERIFY(count_process("amberstrand-client") >= 1);
    RunningClient first(home);
    QVERIFY2(first.waitUntilServing(), "the first client program did not come up alone");
    const QString program = testClientProgram(home);

    const Run ping = runClient(program, {"--ping"});
    QCOMPARE(ping.out, QString("response: pong\n"));
    QCOMPARE(ping.code, 0);

    // The link goes to the running copy; the second process ends quietly.
    const Run open = runClient(program, {"-f", QString::fromUtf8(fileLink().toEncoded())});
    QCOMPARE(open.out, QString());
    QCOMPARE(open.code, 0);
    QVERIFY(first.logHas("[rpc server] opening nimbrel url " +
                         QString::fromUtf8(fileLink().toEncoded(QUrl::FullyEncoded))));

    // So does a link given as the one argument, the desktop entry's form.
    QUrl other = fileLink();
    QUrlQuery query(other);
    query.removeAllQueryItems("path");
    query.addQueryItem("path", "/Docs/other.txt");
    other.setQuery(query);
    const Run argument = runClient(program, {QString::fromUtf8(other.toEncoded())});
    QCOMPARE(argument.out, QString());
    QCOMPARE(argument.code, 0);
    QVERIFY(first.logHas("[rpc server] opening nimbrel url " +
                         QString::fromUtf8(other.toEncoded(QUrl::FullyEncoded))));

    const Run second = runClient(program, {});
    QCOMPARE(second.out, QString("Activated running instance of nimbrel client\n"));
    QCOMPARE(second.code, 0);
    QVERIFY(first.logHas("[rpc server] Got an activate command"));
}

void SingleInstanceTest::stopActionsEndTheRunningClient_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("stop") << "--stop";
    QTest::newRow("remove user data") << "--remove-user-data";
}

void SingleInstanceTest::stopActionsEndTheRunningClient()
{
    QFETCH(QString, option);
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    RunningClient first(home);
    QVERIFY2(first.waitUntilServing(), "the first client program did not come up alone");

    const QString report = "exit command: success\n";
    const Run stop = runClient(testClientProgram(home), {option},
                               option == "--remove-user-data" ? report : QString());
    QCOMPARE(stop.out, report);
    QCOMPARE(stop.code, 0);
    QVERIFY(first.endsWithStatusZero());
    QVERIFY(first.logHas("[Message Listener] Got a quit command. Quit now."));
    // Quitting the uninstall prompt removes nothing.
    QVERIFY(QFileInfo(home.dovelDir()).isDir());
}

#endif

QTEST_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
