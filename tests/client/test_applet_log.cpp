// The client log: line format, the debug switch and rotation.
#include "applet-log.h"

#include <glib.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class AppletLogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void lineFormat();
    void debugSwitch();
    void rotation();

private:
    // What the log gained since `from`, with every stamp replaced by "<T>".
    QString appendedSince(qint64 from) const;
    qint64 logSize() const { return QFileInfo(log_).size(); }

    QTemporaryDir conf_;
    QString log_;
};

void AppletLogTest::initTestCase()
{
    QVERIFY(applet_log_init(QFile::encodeName(conf_.path()).constData()) == 0);
    log_ = conf_.filePath("logs/applet.log");
    QVERIFY(QFileInfo::exists(log_));
    qInstallMessageHandler(applet_qt_message_handler);
}

QString AppletLogTest::appendedSince(qint64 from) const
{
    QFile f(log_);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(from))
        return "<unreadable>";
    QString text = QString::fromUtf8(f.readAll());
    return text.replace(QRegularExpression("\\[[0-9/]+ [0-9:]+\\]"), "<T>");
}

void AppletLogTest::lineFormat()
{
    struct Case {
        std::function<void()> log;
        QString want;
    };
    const QList<Case> cases = {
        {[] { qWarning("word"); }, "<T>word\n"},
        {[] { qWarning("ends\n"); }, "<T>ends\n\n"},
        {[] { qInfo("info"); }, "<T>info\n"},
        {[] { g_warning("glib\n"); }, "<T>glib\n"},
        {[] { g_message("no feed"); }, "<T>no feed\n"},
        {[] { g_log("Dovel", G_LOG_LEVEL_WARNING, "other domain"); }, "<T>other domain\n"},
        {[] { g_warning("%s", ""); }, "<T>"},
        // Levels an application defines pass no more.
        {[] { g_log(nullptr, GLogLevelFlags(1 << 8), "custom"); }, ""},
    };
    for (const Case &c : cases) {
        const qint64 from = logSize();
        c.log();
        QCOMPARE(appendedSince(from), c.want);
    }
}

void AppletLogTest::debugSwitch()
{
    const QList<QPair<const char *, bool>> values = {
        {nullptr, false}, {"", false},     {"false", false}, {"0", false},
        {"1", true},      {"False", true}, {"yes", true},
    };
    for (const auto &v : values)
        QVERIFY2(applet_log_debug_wanted(v.first) == v.second, v.first ? v.first : "(unset)");

    qint64 from = logSize();
    qDebug("hidden");
    QCOMPARE(appendedSince(from), QString());
    qInstallMessageHandler(applet_qt_message_handler_debug);
    qDebug("shown");
    QCOMPARE(appendedSince(from), QString("<T>shown\n"));
    qInstallMessageHandler(applet_qt_message_handler);
}

void AppletLogTest::rotation()
{
    const QByteArray conf = QFile::encodeName(conf_.path());
    const QString old_log = conf_.filePath("logs/applet-old.log");

    // At the limit the log stays.
    QVERIFY(::truncate(QFile::encodeName(log_).constData(), 300000000) == 0);
    applet_log_rotate(conf.constData());
    QVERIFY(!QFileInfo::exists(old_log));
    QCOMPARE(logSize(), 300000000);

    // One byte more (sparse) moves it, replacing the previous old log; the
    // deletion is noted at the end of the moved log, the rename on standard
    // output only.
    QFile previous(old_log);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write("previous\n");
    previous.close();
    QVERIFY(::truncate(QFile::encodeName(log_).constData(), 300000001) == 0);
    applet_log_rotate(conf.constData());

    QCOMPARE(logSize(), 0);
    QFile moved(old_log);
    QVERIFY(moved.open(QIODevice::ReadOnly));
    const QByteArray note = "Deleted old log file " + QFile::encodeName(old_log) + ".\n";
    QVERIFY(moved.size() > 300000001);
    QVERIFY(moved.seek(moved.size() - note.size()));
    QCOMPARE(moved.readAll(), note);
    QVERIFY(!moved.seek(300000001) || !moved.readAll().contains("Renamed"));

    // Logging goes on in the new file.
    qWarning("after");
    QCOMPARE(appendedSince(0), QString("<T>after\n"));

    // A missing log is not an error and is not created by the check.
    QVERIFY(QFile::remove(log_));
    applet_log_rotate(conf.constData());
    QVERIFY(!QFileInfo::exists(log_));
}

QTEST_MAIN(AppletLogTest)
#include "test_applet_log.moc"
