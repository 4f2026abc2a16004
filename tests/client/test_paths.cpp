// Path helpers, atomic file writes and the icon font.
#include "file-utils.h"
#include "icon-font.h"
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// The table-driven tests call the helpers while their rows are built; the others work in temporary
// folders. Some slots share a name with the function they test, so inside them the function is
// called with a leading `::`.
class PathsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void joinAndSplit_data();
    void joinAndSplit();
    void namesThatStayInTheirFolder_data();
    void namesThatStayInTheirFolder();
    void expandUser();
    void defaultDovelDir();
    void createDirs();
    void downloadDirIsKept();
    void atomicWrite();
    void linkEnds();
    void newFileModeFollowsUmask();
    void iconFontDrawsGlyphs();
};

// `got` is computed here, when the table is built, and `joinAndSplit` only compares it with
// `want`.
void PathsTest::joinAndSplit_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("want");
    QTest::newRow("join / a") << pathJoin("/", "a") << "/a";
    QTest::newRow("join /a/ /b") << pathJoin("/a/", "/b") << "/a/b";
    QTest::newRow("join /a b c") << pathJoin("/a", "b", "c") << "/a/b/c";
    QTest::newRow("join /a b/ /c d") << pathJoin("/a", "b/", "/c", "d") << "/a/b/c/d";
    QTest::newRow("join empty base") << pathJoin("", "a") << "/a";
    // The separator is added even when the part is empty, so the result ends in a slash.
    QTest::newRow("join empty part") << pathJoin("/a", "") << "/a/";
    // At the seam one slash of the part is absorbed and the rest stay: "/a/" and "//b" give
    // "/a//b", not "/a/b".
    QTest::newRow("join double slash") << pathJoin("/a/", "//b") << "/a//b";
    QTest::newRow("parent /") << getParentPath("/") << "/";
    QTest::newRow("parent empty") << getParentPath("") << "";
    // A name without a slash has an empty parent, while "/x" below has the parent "/".
    QTest::newRow("parent x") << getParentPath("x") << "";
    QTest::newRow("parent abc") << getParentPath("abc") << "";
    QTest::newRow("parent /x") << getParentPath("/x") << "/";
    // Trailing slashes are ignored before the last part is taken off, so the parent is "/x" and
    // not "/x/y".
    QTest::newRow("parent /x/y//") << getParentPath("/x/y//") << "/x";
    QTest::newRow("base /x/y//") << getBaseName("/x/y//") << "y";
    QTest::newRow("base empty") << getBaseName("") << "";
    QTest::newRow("base abc") << getBaseName("abc") << "abc";
    QTest::newRow("base /") << getBaseName("/") << "/";
    QTest::newRow("library x") << normalizedLibraryPath("x") << "/x";
    QTest::newRow("library //x") << normalizedLibraryPath("//x") << "/x";
    QTest::newRow("library /a//b/") << normalizedLibraryPath("/a//b/") << "/a/b";
    QTest::newRow("library empty") << normalizedLibraryPath("") << "/";
    // Slashes are tidied, but a "." part is kept as it is.
    QTest::newRow("library ./a b") << normalizedLibraryPath("./a b") << "/./a b";
}

void PathsTest::joinAndSplit()
{
    QFETCH(QString, got);
    QFETCH(QString, want);
    QCOMPARE(got, want);
    // QCOMPARE treats a null string and an empty one as equal, so the rows that want "" need this
    // extra check.
    QVERIFY(!got.isNull());
}

void PathsTest::namesThatStayInTheirFolder_data()
{
    QTest::addColumn<bool>("got");
    QTest::addColumn<bool>("want");
    QTest::newRow("name plain") << isEntryName("a.txt") << true;
    // Only the exact names "." and ".." are refused; dots within a longer name are fine.
    QTest::newRow("name dots inside") << isEntryName("..a..") << true;
    QTest::newRow("name empty") << isEntryName("") << false;
    QTest::newRow("name .") << isEntryName(".") << false;
    QTest::newRow("name ..") << isEntryName("..") << false;
    QTest::newRow("name a/b") << isEntryName("a/b") << false;
    // The NUL is appended as a QChar because a string literal would end at it.
    QTest::newRow("name NUL") << isEntryName(QString("a") + QChar(0)) << false;
    QTest::newRow("parent /a/../b") << hasParentPart("/a/../b") << true;
    QTest::newRow("parent ..") << hasParentPart("..") << true;
    QTest::newRow("parent /x/..") << hasParentPart("/x/..") << true;
    // ".." counts only as a whole part between slashes, so "a..b" is no parent part.
    QTest::newRow("parent /a..b/.") << hasParentPart("/a..b/.") << false;
    QTest::newRow("within itself") << isPathWithin("/w", "/w") << true;
    QTest::newRow("within below") << isPathWithin("/w/a", "/w") << true;
    QTest::newRow("within folder with /") << isPathWithin("/w/a", "/w/") << true;
    // The path starts with the same characters "/w", but the match must end at a slash or at the
    // end of the path.
    QTest::newRow("within beside") << isPathWithin("/wx/a", "/w") << false;
    QTest::newRow("within above") << isPathWithin("/", "/w") << false;
    // An empty folder contains nothing, rather than everything.
    QTest::newRow("within no folder") << isPathWithin("/w", "") << false;
}

void PathsTest::namesThatStayInTheirFolder()
{
    QFETCH(bool, got);
    QFETCH(bool, want);
    QCOMPARE(got, want);
}

void PathsTest::expandUser()
{
    const QString home = QDir::homePath();
    // The folder that holds the home folder. For a home of /home/alice, "~bob/x" is expected as
    // /home/bob/x, and no such user needs to exist.
    const QString beside = QFileInfo(home).dir().path();
    QCOMPARE(::expandUser("~"), home + "/");
    QCOMPARE(::expandUser("~/x"), home + "/x");
    QCOMPARE(::expandUser("~bob/x"), beside + "/bob/x");
    // A tilde is expanded only at the very start of the path.
    QCOMPARE(::expandUser("/~x"), QString("/~x"));
    // `expandVars` is expected to leave the variable in place.
    QCOMPARE(expandVars("$HOME/x"), QString("$HOME/x"));
    QVERIFY(!hasInvalidCharInPath("a:b*c?"));
}

void PathsTest::defaultDovelDir()
{
    const QByteArray saved = qgetenv("DOVEL_CONF_DIR");
    // The two bytes are one character in UTF-8, so the next check fails if the variable is decoded
    // in another way.
    qputenv("DOVEL_CONF_DIR", QByteArray("/tmp/conf-\xc3\xa9"));
    QCOMPARE(::defaultDovelDir(), QString::fromUtf8("/tmp/conf-\xc3\xa9"));
    // A variable that is set but empty still counts as set: the result is empty, and the default
    // in the home folder is used only once the variable is gone.
    qputenv("DOVEL_CONF_DIR", QByteArray(""));
    QCOMPARE(::defaultDovelDir(), QString(""));
    qunsetenv("DOVEL_CONF_DIR");
    QCOMPARE(::defaultDovelDir(), QDir::homePath() + "/.dovel");
    qputenv("DOVEL_CONF_DIR", saved);
}

void PathsTest::createDirs()
{
    QTemporaryDir tmp;
    const QString plain = tmp.filePath("a/b/c");
    QVERIFY(createDirIfNotExists(plain));
    // The second call finds the folder already there, which counts as success.
    QVERIFY(createDirIfNotExists(plain));

    // The private folder is 0700; the parents it makes keep ordinary modes,
    // and an existing folder's mode is left alone.
    const QString priv = tmp.filePath("p/q/.data");
    QVERIFY(createPrivateDirIfNotExists(priv));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(priv).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    QCOMPARE(st.st_mode & 0777, 0700u);
    QCOMPARE(::stat(QFile::encodeName(tmp.filePath("p/q")).constData(), &st), 0);
    // The exact mode of a parent depends on the umask, so the test asks only that group or others
    // have some access.
    QVERIFY((st.st_mode & 0077) != 0);
    QVERIFY(createPrivateDirIfNotExists(tmp.filePath("a/b")));
    QCOMPARE(::stat(QFile::encodeName(tmp.filePath("a/b")).constData(), &st), 0);
    QVERIFY((st.st_mode & 0077) != 0);

    QFile file(tmp.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A path taken by a regular file must be reported as a failure, although something exists
    // there.
    QVERIFY(!createDirIfNotExists(tmp.filePath("file")));
    QVERIFY(!createPrivateDirIfNotExists(tmp.filePath("file")));
}

void PathsTest::downloadDirIsKept()
{
    // Writes the file from which the desktop's download folder is read. A failed QVERIFY in here
    // leaves only the lambda, with the failure recorded.
    auto writeUserDirs = [](const QString &download) {
        QFile f(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("user-dirs.dirs"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QString("XDG_DOWNLOAD_DIR=\"%1\"\n").arg(download).toUtf8());
    };
    // This has to be written before the first call of `defaultDownloadDir()` in the process,
    // because that call settles the answer.
    writeUserDirs(QDir::homePath() + "/First");
    const QString first = defaultDownloadDir();
    QCOMPARE(first, QDir::homePath() + "/First");
    writeUserDirs(QDir::homePath() + "/Second");
    // The setting has changed on disk, but the folder found first stays in use.
    QCOMPARE(defaultDownloadDir(), first);
}

void PathsTest::atomicWrite()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("id");
    QVERIFY(writeFileAtomically(path, "first", 0600));
    // The second write must replace an existing target and leave its mode at 0600.
    QVERIFY(writeFileAtomically(path, "second", 0600));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("second"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);
    // A failed write leaves neither a changed target nor a temporary file.
    QVERIFY(!writeFileAtomically(tmp.filePath("missing/id"), "x", 0600));
    // Hidden files are listed too, so a temporary file with a leading dot would show up.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"id"});
}

void PathsTest::linkEnds()
{
    QTemporaryDir tmp;
    // The temporary folder may itself lie behind a link. Its canonical path is used because the
    // results are compared as text.
    const QDir dir(QFileInfo(tmp.path()).canonicalFilePath());
    // The target is stored exactly as given, so a relative one is resolved from the folder of the
    // link. Only the link's own name is placed under `dir`.
    const auto link = [&dir](const char *target, const QString &name) {
        return ::symlink(target, QFile::encodeName(dir.filePath(name)).constData()) == 0;
    };
    QVERIFY(dir.mkpath("sub/deep") && dir.mkdir("other"));
    QVERIFY(link("sub/f", "one") && link("one", "chain") && link("missing/x", "dangling") &&
            link("loop-b", "loop-a") && link("loop-a", "loop-b") && link("sub/deep", "in") &&
            link("../g", "sub/deep/up") && link("in/up", "through") &&
            link("../other/new", "sub/deep/to-new"));
    // A path that is no link stands for itself, whether it exists or not.
    QCOMPARE(linkEnd(dir.filePath("sub")), dir.filePath("sub"));
    QCOMPARE(linkEnd(dir.filePath("none")), dir.filePath("none"));
    // "sub/f" is never created: a link whose target is missing still has an end.
    QCOMPARE(linkEnd(dir.filePath("one")), dir.filePath("sub/f"));
    QCOMPARE(linkEnd(dir.filePath("chain")), dir.filePath("sub/f"));
    QCOMPARE(linkEnd(dir.filePath("dangling")), dir.filePath("missing/x"));
    // A loop has no end, and the answer is an empty string.
    QCOMPARE(linkEnd(dir.filePath("loop-a")), QString());
    // The folders on the way are the ones the system walks: a link's own
    // folder reached through a link, ".." from there, and the nearest
    // folder that exists, with the missing rest after it.
    QCOMPARE(linkEnd(dir.filePath("through")), dir.filePath("sub/g"));
    // "in" leads to sub/deep, and from there "../other/new" means sub/other/new. Resolving it from
    // the link "in" itself would give other/new, a folder that was made above to tell the two
    // apart.
    QCOMPARE(linkEnd(dir.filePath("in/to-new")), dir.filePath("sub/other/new"));
    // "in" is followed before ".." is applied: sub/deep, then sub, then sub/one. Cancelling
    // "in/.." as text would reach the link "one" and end at sub/f.
    QCOMPARE(linkEnd(dir.filePath("in/../one")), dir.filePath("sub/one"));
    QCOMPARE(linkEnd(dir.filePath("in/a/b")), dir.filePath("sub/deep/a/b"));
    QCOMPARE(linkEnd("relative"), QDir::current().filePath("relative"));
}

void PathsTest::newFileModeFollowsUmask()
{
    // The umask belongs to the whole process, and the call returns the previous value.
    const mode_t saved = ::umask(027);
    // A failed QCOMPARE returns from the function at once; the guard restores the umask on that
    // way out too.
    const auto restore = qScopeGuard([saved] { ::umask(saved); });
    // New files start from 0666 and lose the bits of the umask: without 027 that leaves 0640, and
    // without 002 it leaves 0664.
    QCOMPARE(newFileMode(), mode_t(0640));
    ::umask(002);
    QCOMPARE(newFileMode(), mode_t(0664));
}

void PathsTest::iconFontDrawsGlyphs()
{
    IconFont font;
    QVERIFY(font.initFontAwesome());
    // fa-angle-down in red: the picture holds red pixels and nothing else.
    const QImage img = font.icon(0xF107, QColor(255, 0, 0)).pixmap(20, 20).toImage();
    int red = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Fully transparent pixels are background, and their colour channels mean nothing.
            if (c.alpha() == 0)
                continue;
            // Holds for the smoothed edges too, where only the alpha value may differ.
            QCOMPARE(c.green(), 0);
            QCOMPARE(c.blue(), 0);
            ++red;
        }
    }
    // An empty picture would pass the colour checks, so some pixels must really have been drawn.
    QVERIFY(red > 10);
}

QTEST_MAIN(PathsTest)
#include "test_paths.moc"
