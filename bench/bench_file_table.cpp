// The cloud file browser's file table and search results under a large
// folder, offscreen: the longest stall of the GUI thread (the largest gap
// between two shots of a 1 ms timer) while each step runs, beside a plain
// QTableView over a QStandardItemModel of the same rows sorted with a
// numeric QCollator, in the same run.
//
// The window lists 10,000 entries (1,000 numbered folders, 9,000 numbered
// files); 1,000 of the files have cached copies recorded in the file index
// (100 of them edited since), so the refresh's cache status reads the index
// and the copies; 10 downloads of the folder's files wait in the download
// queue, the first one at a local socket that accepts and never answers.
// The search results are 10,000 results of the same shape.
//
// Steps: setDirents (setSearchResult for the search view), each visible
// column sorted both ways, scrolling through the whole table (one page per
// event, each painted), and for the table one refresh tick of the model's
// own timer, sorted by name and by size, with the tick's slots called
// directly and timed. The model's timer is held still during the other
// steps, so no tick falls into their figures.
//
// With a server (the project's test server, its API token and a library
// whose root holds ROWS entries of the same shape), its account is made the
// current one and a second window lists the library's root from it through
// the application's data manager: fetchDirents(true), i.e. the request, the
// JSON parse, the listing cache, setDirents, the table page and
// setUnlockedFilesWritable, with the same 1,000 cached copies under that
// library's id. Beside it, the peer fetches the same URL with the same
// token through a plain QNetworkAccessManager, parses it with QJsonDocument
// into a QStandardItemModel and shows it in a QTableView. For both, the
// longest stall from the request until the table is painted, and the time
// from the request to the end of the table's first paint with the new rows;
// each side lists once before, so that both measured requests go over a
// connection already open.
//
// Run it with HOME, DOVEL_CONF_DIR and a ~/.nimbrelrc preconfiguring the
// client's folders in a folder of its own, and QT_QPA_PLATFORM=offscreen.
// Usage: bench_file_table [ROWS [SERVER_URL API_TOKEN REPO_ID]]
#include "account-manager.h"
#include "configurator.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-browser-dialog.h"
#include "file-browser/file-cache.h"
#include "file-browser/file-table.h"
#include "file-browser/search-view.h"
#include "file-browser/transfer-manager.h"
#include "nimbrel-applet.h"
#include "server-api/api-client.h"
#include "utils/file-type-icons.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{

const int kStallGoalMs = 100;
const double kTickGoalMs = 10;
const int kSettleMs = 150;
const int kTickRepeats = 11;

// The longest gap between two shots of a 1 ms timer from start() to
// stop(), the ends counted as shots.
class StallMeter
{
public:
    StallMeter()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { mark(); });
        clock_.start();
    }
    void start()
    {
        longest_ = 0;
        last_ = clock_.nsecsElapsed();
        timer_.start();
    }
    // Drops the gaps that ended before now; the one in progress counts.
    void forgetEarlier() { longest_ = 0; }
    double stopMs()
    {
        mark();
        timer_.stop();
        return double(longest_) / 1e6;
    }

private:
    void mark()
    {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figure {
    double stall_ms = 0;
    // The time the step's own calls took, deferred work not counted.
    double step_ms = 0;
    // For a listing: how long the table's first paint with it took.
    double paint_ms = 0;
};

// Runs `part` from the event loop, each call an event of its own, until it
// answers false; the meter runs from a quiet moment before the first call
// until the deferred work after the last one (layout, painting) is done.
Figure measure(const std::function<bool()> &part)
{
    StallMeter meter;
    meter.start();
    spin(20);
    QEventLoop loop;
    qint64 busy = 0;
    std::function<void()> next = [&] {
        QElapsedTimer clock;
        clock.start();
        const bool more = part();
        busy += clock.nsecsElapsed();
        if (more)
            QTimer::singleShot(0, next);
        else
            loop.quit();
    };
    QTimer::singleShot(0, next);
    loop.exec();
    spin(kSettleMs);
    return {meter.stopMs(), double(busy) / 1e6};
}

Figure measureOnce(const std::function<void()> &step)
{
    return measure([&step] {
        step();
        return false;
    });
}

// Pages down through the whole view, each page painted at once.
Figure scrollThrough(QTableView *view)
{
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(0);
    spin(50);
    int value = 0;
    int pages = 0;
    Figure figure = measure([&] {
        bar->setValue(value);
        view->viewport()->repaint();
        ++pages;
        if (bar->value() >= bar->maximum())
            return false;
        value += bar->pageStep();
        return true;
    });
    bar->setValue(0);
    std::printf("#   %d pages\n", pages);
    return figure;
}

void row(const char *step, const Figure &ours, const Figure *peer)
{
    char peer_stall[32] = "-", peer_step[32] = "-", ratio[32] = "-";
    if (peer) {
        std::snprintf(peer_stall, sizeof peer_stall, "%.1f", peer->stall_ms);
        std::snprintf(peer_step, sizeof peer_step, "%.1f", peer->step_ms);
        if (peer->stall_ms > 0)
            std::snprintf(ratio, sizeof ratio, "%.2f", ours.stall_ms / peer->stall_ms);
    }
    std::printf("%-34s %9.1f %9s %7s %9.1f %9s   %s\n", step, ours.stall_ms, peer_stall, ratio,
                ours.step_ms, peer_step, ours.stall_ms <= kStallGoalMs ? "met" : "NOT met");
    std::fflush(stdout);
}

void header(const char *title)
{
    std::printf("\n%s (goal: no stall above %d ms)\n", title, kStallGoalMs);
    std::printf("%-34s %9s %9s %7s %9s %9s   %s\n", "step", "stall ms", "peer", "ratio", "step ms",
                "peer", "goal");
}

// Each column of `titles` sorted both ways, then scrolled through sorted by
// name, ours beside the peer.
void sortAndScroll(QTableView *ours, QTableView *peer, const QStringList &titles)
{
    for (int column = 0; column < titles.size(); ++column) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            const Figure us = measureOnce([&] { ours->sortByColumn(column, order); });
            const Figure them = measureOnce([&] { peer->sortByColumn(column, order); });
            const QString step = QString("sort %1 %2")
                                     .arg(titles[column])
                                     .arg(order == Qt::AscendingOrder ? "ascending" : "descending");
            row(qPrintable(step), us, &them);
        }
    }
    ours->sortByColumn(0, Qt::AscendingOrder);
    peer->sortByColumn(0, Qt::AscendingOrder);
    spin(50);
    const Figure us = scrollThrough(ours);
    const Figure them = scrollThrough(peer);
    row("scroll through (stall: one page)", us, &them);
}

// ---- the peer ----------------------------------------------------------

// Names in natural order, case aside, by a numeric collator; the other
// columns by their values.
class PeerItem : public QStandardItem
{
public:
    using QStandardItem::QStandardItem;
    bool operator<(const QStandardItem &other) const override
    {
        static const QCollator collator = [] {
            QCollator c;
            c.setNumericMode(true);
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        const QVariant l = data(Qt::DisplayRole), r = other.data(Qt::DisplayRole);
        if (l.typeId() == QMetaType::QString && r.typeId() == QMetaType::QString)
            return collator.compare(l.toString(), r.toString()) < 0;
        return QVariant::compare(l, r) == QPartialOrdering::Less;
    }
};

struct PeerRow {
    QString name;
    QString icon;
    quint64 mtime;
    QVariant size;
    QString modifier;
};

QStandardItemModel *peerModel(const std::vector<PeerRow> &rows, const QStringList &titles)
{
    auto *model = new QStandardItemModel(int(rows.size()), int(titles.size()));
    model->setHorizontalHeaderLabels(titles);
    // One icon per picture, as any list of many rows would keep them.
    QHash<QString, QIcon> icons;
    for (int r = 0; r < int(rows.size()); ++r) {
        const PeerRow &p = rows[size_t(r)];
        auto icon = icons.find(p.icon);
        if (icon == icons.end())
            icon = icons.insert(p.icon, QIcon(p.icon));
        auto *name = new PeerItem(icon.value(), p.name);
        model->setItem(r, 0, name);
        auto *mtime = new PeerItem;
        mtime->setData(p.mtime, Qt::DisplayRole);
        model->setItem(r, 1, mtime);
        auto *size = new PeerItem;
        size->setData(p.size, Qt::DisplayRole);
        model->setItem(r, 2, size);
        if (titles.size() > 3)
            model->setItem(r, 3, new PeerItem(p.modifier));
    }
    return model;
}

// The plain view: the browser's row height, no vertical header or grid.
QTableView *peerView(const QSize &viewport)
{
    auto *view = new QTableView;
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(40);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setShowGrid(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSortingEnabled(true);
    view->resize(viewport);
    view->show();
    return view;
}

// Replaces the peer view's model by a new one of `rows`, kept in the order
// the view was sorted in.
void peerLoad(QTableView *view, const std::vector<PeerRow> &rows, const QStringList &titles)
{
    QAbstractItemModel *old = view->model();
    const int column = view->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder order = view->horizontalHeader()->sortIndicatorOrder();
    view->setModel(peerModel(rows, titles));
    view->sortByColumn(column, order);
    delete old;
}

// ---- the data ----------------------------------------------------------

QString entryName(int i, int folders)
{
    static const char *const kSuffixes[] = {"txt", "pdf", "docx", "png", "xlsx", "jpg", "md"};
    if (i < folders)
        return QString("folder%1").arg(i + 1);
    return QString("file%1.%2").arg(i - folders + 1).arg(kSuffixes[i % 7]);
}

QString iconOf(const NimbDirent &d)
{
    return d.isDir() ? ":/images/files_v2/file_folder.png" : getIconByFileNameV2(d.name);
}

// A socket of 127.0.0.1 that takes connections into its backlog and never
// reads them: requests to it wait for their time-out.
int silentServer(quint16 *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        std::perror("silent server");
        std::exit(1);
    }
    *port = ntohs(address.sin_port);
    return fd;
}

template <typename Pred> bool waitFor(Pred done, int limit_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit_ms)
            return false;
        spin(10);
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// ---- the listing from a server -----------------------------------------

// Tells when a viewport has finished its first paint once `ready` holds:
// the paint event is delivered from inside the filter, so that the moment
// taken is after the rows were painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *viewport) : viewport_(viewport)
    {
        viewport_->installEventFilter(this);
    }
    ~PaintWatch() override { viewport_->removeEventFilter(this); }
    // `painted` gets the paint's own time in nanoseconds.
    void arm(std::function<bool()> ready, std::function<void(qint64)> painted)
    {
        ready_ = std::move(ready);
        painted_ = std::move(painted);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != viewport_ || event->type() != QEvent::Paint || !ready_ || !ready_())
            return false;
        const std::function<void(qint64)> painted = std::move(painted_);
        ready_ = nullptr;
        painted_ = nullptr;
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::sendEvent(watched, event);
        painted(clock.nsecsElapsed());
        return true;
    }

private:
    QWidget *viewport_;
    std::function<bool()> ready_;
    std::function<void(qint64)> painted_;
};

// One listing from the server: `request` is called from the event loop and
// the meter runs from a quiet moment before it until the deferred work
// after the first paint of `viewport` with `shown` holding is done. The
// step time is from the call to the end of that paint. `failed` ends the
// wait early; a listing that fails or never shows ends the program.
Figure measureListing(const char *what, const std::function<void()> &request, QWidget *viewport,
                      const std::function<bool()> &shown, const std::function<bool()> &failed)
{
    PaintWatch watch(viewport);
    StallMeter meter;
    meter.start();
    spin(20);
    QElapsedTimer clock;
    qint64 painted_ns = -1, paint_ns = 0;
    QTimer::singleShot(0, [&] {
        watch.arm(shown, [&](qint64 paint) {
            painted_ns = clock.nsecsElapsed();
            paint_ns = paint;
        });
        clock.start();
        request();
    });
    if (!waitFor([&] { return painted_ns >= 0 || failed(); }, 120000) || painted_ns < 0) {
        std::fprintf(stderr, "%s: the listing was not shown\n", what);
        std::exit(1);
    }
    spin(kSettleMs);
    return {meter.stopMs(), double(painted_ns) / 1e6, double(paint_ns) / 1e6};
}

// The peer's listing: a GET of the folder with the token, parsed with
// QJsonDocument into a new QStandardItemModel of the view.
class PeerListing
{
public:
    PeerListing(const QUrl &server, const QString &token, const QString &repo_id, QTableView *view,
                const QStringList &titles)
        : view_(view), titles_(titles)
    {
        url_ = server.resolved(QUrl(QString("api2/repos/%1/dir/").arg(repo_id)));
        QUrlQuery query;
        query.addQueryItem("p", "/");
        url_.setQuery(query);
        token_ = "Token " + token.toUtf8();
    }
    // Starts the request; loaded() or failed() turns true later.
    void fetch()
    {
        loaded_ = failed_ = false;
        clock_.start();
        QNetworkRequest request(url_);
        request.setRawHeader("Authorization", token_);
        request.setRawHeader("Accept", "application/json");
        QNetworkReply *reply = nam_.get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
            reply->deleteLater();
            reply_ms_ = double(clock_.nsecsElapsed()) / 1e6;
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &error);
            if (reply->error() != QNetworkReply::NoError || !doc.isArray()) {
                std::fprintf(stderr, "peer listing: %s %s\n", qPrintable(reply->errorString()),
                             qPrintable(error.errorString()));
                failed_ = true;
                return;
            }
            std::vector<PeerRow> rows;
            const QJsonArray entries = doc.array();
            rows.reserve(size_t(entries.size()));
            for (const QJsonValue &value : entries) {
                const QJsonObject e = value.toObject();
                const QString name = e.value("name").toString();
                const bool dir = e.value("type").toString() == "dir";
                rows.push_back(
                    {name, dir ? ":/images/files_v2/file_folder.png" : getIconByFileNameV2(name),
                     quint64(e.value("mtime").toInteger()),
                     dir ? QVariant(QString()) : QVariant(quint64(e.value("size").toInteger())),
                     e.value("modifier_name").toString()});
            }
            peerLoad(view_, rows, titles_);
            rows_ = int(rows.size());
            loaded_ = true;
        });
    }
    bool loaded() const { return loaded_; }
    bool failed() const { return failed_; }
    int rows() const { return rows_; }
    // From the request to the reply's end, of the last fetch.
    double replyMs() const { return reply_ms_; }

private:
    QNetworkAccessManager nam_;
    QTableView *view_;
    QStringList titles_;
    QUrl url_;
    QByteArray token_;
    QElapsedTimer clock_;
    bool loaded_ = false;
    bool failed_ = false;
    int rows_ = 0;
    double reply_ms_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    const int rows = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
    if (argc != 1 && argc != 2 && argc != 5) {
        std::fprintf(stderr, "usage: %s [ROWS [SERVER_URL API_TOKEN REPO_ID]]\n", argv[0]);
        return 2;
    }
    const bool serving = argc == 5;
    const int folders = rows / 10;
    const int cached = rows / 10;
    const int downloads = 10;
    const QSize window_size(900, 700);

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    NimbrelApplet applet;
    nimbApplet = &applet;
    applet.configurator()->checkInit();
    FileCache::instance()->start();

    quint16 port = 0;
    const int silent_fd = silentServer(&port);
    Account account(QUrl(QString("http://127.0.0.1:%1/").arg(port)), "bench@example.com",
                    "bench-token");
    account.serverInfo.setVersionFromString("9.0.0");
    account.serverInfo.proEdition = true;
    ServerRepo repo;
    repo.id = "0b1c2d3e-4f50-6172-8394-a5b6c7d8e9f0";
    repo.name = "Bench";
    repo.owner = account.username;

    // The server's account becomes the current one, whose listings the data
    // manager asks for. Its profile's arrival makes every window list again
    // from the server, so it is waited for before any window is made.
    Account served_account;
    ServerRepo served_repo;
    if (serving) {
        AccountManager *accounts = applet.accountManager();
        if (accounts->start() != 0) {
            std::fprintf(stderr, "cannot open the account database\n");
            return 1;
        }
        bool profile = false;
        QObject::connect(accounts, &AccountManager::accountInfoUpdated, &app,
                         [&profile] { profile = true; });
        Account a(QUrl(QString::fromUtf8(argv[2])), "bench@example.com",
                  QString::fromUtf8(argv[3]));
        accounts->setCurrentAccount(a);
        applet.dataManager()->start();
        if (!waitFor(
                [&] { return profile && accounts->currentAccount().serverInfo.majorVersion > 0; },
                60000)) {
            std::fprintf(stderr, "the server's profile or information did not come\n");
            return 1;
        }
        spin(100);
        served_account = accounts->currentAccount();
        served_repo.id = QString::fromUtf8(argv[4]);
        served_repo.name = "Bench served";
        served_repo.owner = served_account.username;
    }

    // The folder's entries and their cached copies.
    QList<NimbDirent> dirents;
    std::vector<PeerRow> peer_rows;
    for (int i = 0; i < rows; ++i) {
        const QString name = entryName(i, folders);
        NimbDirent d =
            i < folders ? NimbDirent::dir(name) : NimbDirent::file(name, quint64(i) * 977);
        d.id = QString("%1").arg(i, 40, 16, QChar('0'));
        d.mtime = 1600000000 + qint64(i % 997) * 3600;
        d.modifier_name = i < folders ? QString() : QString("User %1").arg(i % 13);
        dirents << d;
        peer_rows.push_back({name, iconOf(d), quint64(d.mtime),
                             d.isDir() ? QVariant(QString()) : QVariant(quint64(d.size)),
                             d.modifier_name});
    }
    // The served library gets the same copies under its own id.
    std::vector<std::pair<QString, QString>> copy_owners{{repo.id, account.getSignature()}};
    if (serving)
        copy_owners.emplace_back(served_repo.id, served_account.getSignature());
    for (const auto &[copy_repo, sig] : copy_owners) {
        for (int i = folders; i < folders + cached; ++i) {
            const NimbDirent &d = dirents[i];
            const QString path = "/" + d.name;
            const QString local = DataManager::getLocalCacheFilePath(copy_repo, path);
            QDir().mkpath(QFileInfo(local).absolutePath());
            QFile f(local);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(local));
                return 1;
            }
            f.write("cached copy");
            f.close();
            FileCache::instance()->saveCachedFileId(copy_repo, path, sig, d.id, "c1", local);
            if (i % 10 == 0 && f.open(QIODevice::Append)) {
                f.write(" edited");
                f.close();
            }
        }
    }
    const QString download_dir = QDir::home().filePath("downloads");
    QDir().mkpath(download_dir);
    for (int i = 0; i < downloads; ++i) {
        const QString name = dirents[folders + cached + i].name;
        TransferManager::instance()->addDownloadTask(account, repo.id, "/" + name,
                                                     QDir(download_dir).filePath(name), false);
    }

    // The window, listed from the listing cache.
    DirentsCache::instance()->saveCachedDirents(repo.id, "/", false, dirents);
    FileBrowserDialog window(account, repo, "/");
    window.resize(window_size);
    window.show();
    if (!waitFor([&] { return window.currentPage() == FileBrowserDialog::TABLE_VIEW; }, 30000)) {
        std::fprintf(stderr, "the window did not list the folder\n");
        return 1;
    }
    FileTableView *table = window.tableView();
    FileTableModel *model = window.tableModel();
    QTimer *tick = model->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!tick) {
        std::fprintf(stderr, "the model has no refresh timer\n");
        return 1;
    }
    const auto quiet = [tick] { tick->stop(); };
    quiet();
    spin(100);
    int pending = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        pending += model->index(row, FILE_COLUMN_PROGRESS).data().toString().isEmpty() ? 0 : 1;
    int cache_marks = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        cache_marks += model->index(row, 0).data(FileTableModel::CacheStatusRole).isValid();

    const QSize viewport = table->viewport()->size();
    const QStringList table_titles = {"Name", "Last Modified", "Size", "Modifier"};
    QTableView *peer = peerView(viewport);
    peerLoad(peer, peer_rows, table_titles);
    peer->sortByColumn(0, Qt::AscendingOrder);
    spin(100);

    std::printf("# %d entries (%d folders), %d cached copies (%d with a mark), %d queued "
                "downloads (%d with a progress text); viewport %dx%d\n",
                rows, folders, cached, cache_marks, downloads, pending, viewport.width(),
                viewport.height());
    std::printf("# peer: QTableView over a QStandardItemModel of the same rows, numeric "
                "QCollator\n");

    header("file table");
    Figure ours = measureOnce([&] { model->setDirents(dirents); });
    quiet();
    Figure theirs = measureOnce([&] { peerLoad(peer, peer_rows, table_titles); });
    row("setDirents", ours, &theirs);
    sortAndScroll(table, peer, table_titles);

    // The refresh: the model's own timer, once, with what it makes the view
    // do; then its two slots called directly.
    std::printf("\nrefresh tick (goals: its slots under %.0f ms; the stall, with the repaint it "
                "asks for, under %d ms; the peer has none)\n",
                kTickGoalMs, kStallGoalMs);
    const auto tickLine = [](const char *what, double stall) {
        std::printf("%-34s %9.1f ms stall   %s\n", what, stall,
                    stall <= kStallGoalMs ? "met" : "NOT met");
    };
    const auto timer_tick = [&] {
        StallMeter meter;
        QEventLoop loop;
        const QMetaObject::Connection settling =
            QObject::connect(tick, &QTimer::timeout, &loop, [&loop, &meter] {
                meter.forgetEarlier();
                QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
            });
        meter.start();
        tick->start();
        loop.exec();
        const double stall = meter.stopMs();
        QObject::disconnect(settling);
        quiet();
        return stall;
    };
    const auto slots_tick = [&](const char *what) {
        std::vector<double> downloads_ms, cache_ms, both_ms;
        for (int i = 0; i < kTickRepeats; ++i) {
            QElapsedTimer clock;
            clock.start();
            model->updateDownloadInfo();
            const qint64 a = clock.nsecsElapsed();
            model->updateFileCacheStatus();
            const qint64 b = clock.nsecsElapsed();
            downloads_ms.push_back(double(a) / 1e6);
            cache_ms.push_back(double(b - a) / 1e6);
            both_ms.push_back(double(b) / 1e6);
            spin(20);
        }
        const double both = median(both_ms);
        std::printf("%-34s %9.2f ms (median of %d, least %.2f; updateDownloadInfo %.2f, "
                    "updateFileCacheStatus %.2f)   %s\n",
                    what, both, kTickRepeats, *std::min_element(both_ms.begin(), both_ms.end()),
                    median(downloads_ms), median(cache_ms), both < kTickGoalMs ? "met" : "NOT met");
    };
    tickLine("tick by its timer, sorted by Name", timer_tick());
    slots_tick("tick slots, sorted by Name");
    table->sortByColumn(FILE_COLUMN_SIZE, Qt::AscendingOrder);
    spin(50);
    quiet();
    tickLine("tick by its timer, sorted by Size", timer_tick());
    slots_tick("tick slots, sorted by Size");
    table->sortByColumn(0, Qt::AscendingOrder);
    delete peer;

    // The search results.
    std::vector<FileSearchResult> results;
    std::vector<PeerRow> search_rows;
    for (int i = 0; i < rows; ++i) {
        FileSearchResult r;
        r.repo_id = repo.id;
        r.name = entryName(i, folders);
        r.is_dir = i < folders;
        r.fullpath = QString("/dir%1/%2%3").arg(i % 50).arg(r.name).arg(r.is_dir ? "/" : "");
        r.size = r.is_dir ? 0 : qint64(i) * 977;
        r.last_modified = 1600000000 + qint64(i % 997) * 3600;
        results.push_back(r);
        search_rows.push_back(
            {r.name, r.is_dir ? ":/images/files_v2/file_folder.png" : getIconByFileNameV2(r.name),
             quint64(r.last_modified), r.is_dir ? QVariant(QString()) : QVariant(quint64(r.size)),
             QString()});
    }
    FileBrowserSearchView *search = window.searchView();
    FileBrowserSearchModel *search_model = window.searchModel();
    window.pageStack()->setCurrentWidget(search);
    spin(100);
    const QStringList search_titles = {"Name", "Last Modified", "Size"};
    peer = peerView(search->viewport()->size());
    peerLoad(peer, {}, search_titles);
    spin(100);

    header("search results");
    ours = measureOnce([&] { search_model->setSearchResult(results); });
    theirs = measureOnce([&] { peerLoad(peer, search_rows, search_titles); });
    row("setSearchResult", ours, &theirs);
    sortAndScroll(search, peer, search_titles);
    delete peer;

    if (serving) {
        // The window's listing from the server beside the peer's.
        // Marks of ours, from the request: the reply's end (the shared
        // network manager's signal, sent before the reply's readers get
        // it), the data manager's answer (the reply parsed, filtered and
        // cached; connected before the window, so called before the
        // window's own slots), the table page shown (setDirents done); the
        // rest to the paint is the window's work after it
        // (setUnlockedFilesWritable) and the paint.
        QElapsedTimer marks;
        double replied_ms = -1, answered_ms = -1, page_ms = -1;
        const QMetaObject::Connection answered =
            QObject::connect(applet.dataManager(), &DataManager::getDirentsSuccess, &app,
                             [&](bool, const QList<NimbDirent> &, const QString &repo_id) {
                                 if (repo_id == served_repo.id && answered_ms < 0)
                                     answered_ms = double(marks.nsecsElapsed()) / 1e6;
                             });
        FileBrowserDialog served(served_account, served_repo, "/");
        served.resize(window_size);
        served.show();
        const auto listed = [&served] {
            return served.currentPage() == FileBrowserDialog::TABLE_VIEW &&
                   served.tableModel()->rowCount() > 0;
        };
        if (!waitFor(listed, 30000)) {
            std::fprintf(stderr, "the second window did not list the folder\n");
            return 1;
        }
        if (QNetworkAccessManager *nam = NimbrelApiClient::sharedManager()) {
            const QString dir_path = QString("/api2/repos/%1/dir/").arg(served_repo.id);
            QObject::connect(nam, &QNetworkAccessManager::finished, &served,
                             [&, dir_path](QNetworkReply *reply) {
                                 if (reply->url().path().endsWith(dir_path) && replied_ms < 0)
                                     replied_ms = double(marks.nsecsElapsed()) / 1e6;
                             });
        }
        FileTableView *served_table = served.tableView();
        FileTableModel *served_model = served.tableModel();
        QTimer *served_tick =
            served_model->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        const auto served_quiet = [served_tick] {
            if (served_tick)
                served_tick->stop();
        };
        QObject::connect(served.pageStack(), &QStackedWidget::currentChanged, &served,
                         [&](int page) {
                             if (page == FileBrowserDialog::TABLE_VIEW && page_ms < 0)
                                 page_ms = double(marks.nsecsElapsed()) / 1e6;
                         });
        const auto our_listing = [&] {
            served_quiet();
            return measureListing(
                "fetchDirents(true)",
                [&] {
                    replied_ms = answered_ms = page_ms = -1;
                    marks.start();
                    served.fetchDirents(true);
                },
                served_table->viewport(), listed,
                [&served] {
                    return served.currentPage() == FileBrowserDialog::LOADING_FAILED_VIEW ||
                           served.currentPage() == FileBrowserDialog::LOGOUT_VIEW;
                });
        };
        peer = peerView(served_table->viewport()->size());
        peerLoad(peer, {}, table_titles);
        PeerListing peer_listing(served_account.serverUrl, served_account.token, served_repo.id,
                                 peer, table_titles);
        const auto peer_list = [&] {
            return measureListing(
                "peer listing", [&] { peer_listing.fetch(); }, peer->viewport(),
                [&] { return peer_listing.loaded(); }, [&] { return peer_listing.failed(); });
        };
        // Once each before, so that the measured requests reuse a connection.
        our_listing();
        peer_list();
        served_quiet();
        spin(100);

        std::printf("\n# %d entries listed by the server, %d by the peer; step ms here: from "
                    "the request to the end of the table's first paint\n",
                    served_model->rowCount(), peer_listing.rows());
        std::printf("# peer: QNetworkAccessManager GET of the same URL and token, QJsonDocument, "
                    "QStandardItemModel in a QTableView\n");
        header("listing from the test server");
        ours = our_listing();
        served_quiet();
        theirs = peer_list();
        row("fetchDirents(true)", ours, &theirs);
        std::printf("#   ours: reply after %.1f ms, parsed and cached at %.1f ms, table page "
                    "at %.1f ms, painted at %.1f ms (the paint %.1f ms)\n",
                    replied_ms, answered_ms, page_ms, ours.step_ms, ours.paint_ms);
        std::printf("#   peer: reply after %.1f ms, painted at %.1f ms (the paint %.1f ms)\n",
                    peer_listing.replyMs(), theirs.step_ms, theirs.paint_ms);
        if (ours.step_ms > 0 && theirs.step_ms > 0)
            std::printf("#   request to table shown: %.1f ms, peer %.1f ms, ratio %.2f\n",
                        ours.step_ms, theirs.step_ms, ours.step_ms / theirs.step_ms);
        QObject::disconnect(answered);
        delete peer;
        served.close();
        spin(100);
    }

    // The waiting downloads are dropped: nothing more is measured.
    for (int i = downloads - 1; i >= 0; --i)
        TransferManager::instance()->cancelDownload(repo.id,
                                                    "/" + dirents[folders + cached + i].name);
    spin(100);
    window.close();
    ::close(silent_fd);
    nimbApplet = nullptr;
    return 0;
}
