// Scenes of the activities, search and starred-files tabs and of the changed
// files of one activity: each tab filled (with its load-more row where it
// has one), its failure page, the empty starred list, and the details with
// every kind of change. No server runs: the data is handed to the slots that
// a server's answer would reach.
#include "scenes.h"

#include "server-api/api-error.h"
#include "server-api/commit-details.h"
#include "server-api/file-search-result.h"
#include "server-api/nimb-event.h"
#include "server-api/starred-item.h"
#include "utils/commit-desc-text.h"
#include "views/activities-tab.h"
#include "views/event-details-dialog.h"
#include "views/search-bar.h"
#include "views/search-tab.h"
#include "views/starred-files-tab.h"

#include <QDateTime>
#include <QStackedWidget>

#include <vector>

namespace
{

// In seconds, the unit of the server times below, so ages read as multiples: 30 * kHour is 108000.
const qint64 kHour = 3600;

// Counts back from the clock at the moment of the call. An entry therefore keeps its age from run
// to run while its absolute date moves.
qint64 ago(qint64 seconds)
{
    return QDateTime::currentSecsSinceEpoch() - seconds;
}

// Builds one event per row of a local table. The texts are not in the table: they are made per row
// from the object type, the operation and the names, so a new row needs only those.
std::vector<NimbEvent> someEvents()
{
    std::vector<NimbEvent> out;
    // As the server gives them: the texts shown are the client's own, in
    // the language of the run.
    const struct {
        const char *nick, *obj_type, *op_type, *name, *old_name, *lib;
        bool anonymous;
    } rows[] = {
        {"Alice Archer", "file", "create", "quarterly report.pdf", "", "Reports", false},
        {"Bob Builder", "dir", "rename", "published drafts of the long summer", "drafts", "Docs",
         false},
        {"anonymous", "file", "delete", "old notes.txt", "", "Shared with everyone in the company",
         true},
        {"Carol", "file", "edit",
         "a name that runs on and on\nover two lines of text until it "
         "has to be cut at the end of the second line",
         "", "Photos", false},
    };
    int i = 0;
    for (const auto &r : rows) {
        NimbEvent e;
        e.nick = r.nick;
        e.author = r.anonymous ? "anonymous" : QString("%1@example.com").arg(r.nick);
        e.anonymous = r.anonymous;
        // Writes both texts through the pointers into e, so it has to run before push_back copies
        // the event.
        translateCommitDescV2(r.name, r.name, r.lib, r.obj_type, r.op_type, QString(), r.old_name,
                              r.old_name, 0, &e.desc, &e.op_desc);
        e.repo_name = r.lib;
        e.repo_id = "r";
        e.commit_id = "c";
        e.is_v2 = true;
        // The counter goes up by one per row, giving ages of 1, 6, 11 and 16 hours, so the list
        // runs from newest to oldest.
        e.time = ago(kHour * (i++ * 5 + 1));
        out.push_back(e);
    }
    return out;
}

// Hands back the widget it was given, so a builder can create, size and return in one expression.
// It takes no ownership.
QWidget *sized(QWidget *w, int width, int height)
{
    w->resize(width, height);
    return w;
}

// Switches the page directly, with no data or error behind it. The tab must contain a stacked
// widget, as the result of findChild is used unchecked, and page must be an index of that stack.
void showPage(QWidget *tab, int page)
{
    tab->findChild<QStackedWidget *>()->setCurrentIndex(page);
}

QWidget *activities()
{
    auto *tab = new ActivitiesTab;
    fillActivitiesTab(tab);
    return sized(tab, 380, 420);
}

// The slot is called by its name, which works whatever its access. Name and argument types must
// match its declaration exactly: a mismatch still compiles, and at run time gives only a warning
// and a tab left as it was built.
QWidget *activitiesFailed(int status)
{
    auto *tab = new ActivitiesTab;
    QMetaObject::invokeMethod(tab, "refreshFailed",
                              Q_ARG(ApiError, ApiError::fromHttpError(status)));
    return sized(tab, 380, 300);
}

FileSearchResult hit(const QString &lib, const QString &name, const QString &path, qint64 size,
                     qint64 age)
{
    FileSearchResult r;
    r.repo_id = "r";
    r.repo_name = lib;
    r.name = name;
    r.fullpath = path;
    r.size = size;
    r.last_modified = ago(age);
    // The trailing slash alone decides: "/a/reports/" is a folder, "/report.pdf" a file.
    r.is_dir = path.endsWith('/');
    return r;
}

} // namespace

// Defined outside the unnamed namespace, unlike the builders around it, so code in other files can
// fill a tab the same way.
void fillSearchTab(SearchTab *tab)
{
    tab->searchBar()->setText("report");
    const std::vector<FileSearchResult> hits{
        hit("Docs", "report.pdf", "/report.pdf", 245000, kHour),
        hit("Docs", "report.docx", "/a/b/report.docx", 12000, 30 * kHour),
        hit("Docs", "reports", "/a/reports/", 0, 100 * kHour),
        hit("Photos", "a report with a name far too long to fit the row.png",
            "/2024/a report with a name far too long to fit the row.png", 3400000, 500 * kHour),
    };
    // Tab and caller share a thread, so the slot runs before invokeMethod returns. That matters
    // because Q_ARG only points at hits, a local of this function.
    QMetaObject::invokeMethod(tab, "onSearchSuccess", Q_ARG(std::vector<FileSearchResult>, hits),
                              Q_ARG(bool, false), Q_ARG(bool, true));
}

namespace
{

QWidget *search()
{
    auto *tab = new SearchTab;
    fillSearchTab(tab);
    return sized(tab, 380, 420);
}

// The displayed name is the part after the last slash, so "/plans/budget.xlsx" gives
// "budget.xlsx". A library is starred by its root "/", which has nothing after the slash, hence
// its own name is used.
StarredItem starred(const QString &path, StarredItem::Kind kind, qint64 size, qint64 age, bool v2)
{
    StarredItem s;
    s.repo_id = "r";
    s.repo_name = "Docs";
    s.path = path;
    s.kind = kind;
    s.size = size;
    s.mtime = ago(age);
    s.is_v2 = v2;
    s.obj_name = kind == StarredItem::REPO ? "Docs" : path.section('/', -1);
    return s;
}

} // namespace

void fillStarredFilesTab(StarredFilesTab *tab)
{
    const std::vector<StarredItem> files{
        starred("/plans/budget.xlsx", StarredItem::FILE, 52000, 2 * kHour, false),
        starred("/notes.txt", StarredItem::FILE, 800, 40 * kHour, false),
        starred("/a picture with a name too long to fit the row.jpg", StarredItem::FILE, 2400000,
                300 * kHour, false),
    };
    QMetaObject::invokeMethod(tab, "refreshStarredFiles", Q_ARG(std::vector<StarredItem>, files));
}

// The temporary vector lives until the end of this statement, long enough for the slot, which runs
// directly within the call.
void fillActivitiesTab(ActivitiesTab *tab)
{
    QMetaObject::invokeMethod(tab, "refreshEvents", Q_ARG(std::vector<NimbEvent>, someEvents()),
                              Q_ARG(bool, false), Q_ARG(bool, true));
}

namespace
{

QWidget *starredFiles()
{
    auto *tab = new StarredFilesTab;
    fillStarredFilesTab(tab);
    return sized(tab, 380, 360);
}

// Covers a folder, a whole library and a file, all marked as v2, and reaches the tab through a
// different slot from the one fillStarredFilesTab uses.
QWidget *starredFilesV2()
{
    auto *tab = new StarredFilesTab;
    const std::vector<StarredItem> files{
        starred("/plans", StarredItem::DIR, 0, kHour, true),
        starred("/", StarredItem::REPO, 0, 20 * kHour, true),
        starred("/plans/budget.xlsx", StarredItem::FILE, 0, 30 * kHour, true),
    };
    QMetaObject::invokeMethod(tab, "refreshStarredFilesV2", Q_ARG(std::vector<StarredItem>, files));
    return sized(tab, 380, 300);
}

// The dialog is built from an event with ids alone; the lists of changes come afterwards through
// updateContent. Each of the six lists filled here gets one entry, and a rename is a pair of
// paths.
QWidget *eventDetails()
{
    NimbEvent event;
    event.repo_id = "r";
    event.commit_id = "c";
    auto *dialog = new EventDetailsDialog(event);
    CommitDetails details;
    details.added_files = {"docs/new plan.docx"};
    details.deleted_files = {"old.txt"};
    details.modified_files = {"budget.xlsx"};
    details.added_dirs = {"photos/2024"};
    details.deleted_dirs = {"tmp"};
    details.renamed_files = {{"drafts/summary.md", "published/summary.md"}};
    QMetaObject::invokeMethod(dialog, "updateContent", Q_ARG(CommitDetails, details));
    return sized(dialog, 420, 220);
}

} // namespace

// Only stores the builders. Each widget is made when its builder is called, so the ages are
// counted from that moment, and it comes without a parent for the caller to own.
void addContentTabScenes(QList<Scene> *scenes)
{
    scenes->append({"activities", activities, {}});
    scenes->append({"activities-failed", [] { return activitiesFailed(500); }, {}});
    // Takes the same path as the scene above with another status, so any difference between the
    // two pictures comes from how the tab reads the error code.
    scenes->append({"activities-not-pro", [] { return activitiesFailed(404); }, {}});
    scenes->append({"activity-details", eventDetails, {}});
    scenes->append({"activity-details-loading",
                    [] {
                        // The event is left at its defaults and updateContent is not called, so
                        // the dialog stays as it is before any details arrive.
                        NimbEvent event;
                        return sized(new EventDetailsDialog(event), 420, 220);
                    },
                    {}});
    scenes->append({"search", search, {}});
    scenes->append({"search-idle", [] { return sized(new SearchTab, 380, 300); }, {}});
    scenes->append({"search-failed",
                    [] {
                        auto *tab = new SearchTab;
                        QMetaObject::invokeMethod(tab, "onSearchFailed",
                                                  Q_ARG(ApiError, ApiError::fromHttpError(500)));
                        return sized(tab, 380, 300);
                    },
                    {}});
    scenes->append({"starred", starredFiles, {}});
    scenes->append({"starred-second-form", starredFilesV2, {}});
    scenes->append({"starred-empty",
                    [] {
                        auto *tab = new StarredFilesTab;
                        // Picks the page by hand instead of passing an empty list to the slot, so
                        // the picture does not show whether the tab would choose this page itself.
                        showPage(tab, StarredFilesTab::EMPTY);
                        return sized(tab, 380, 300);
                    },
                    {}});
    scenes->append({"starred-failed",
                    [] {
                        auto *tab = new StarredFilesTab;
                        showPage(tab, StarredFilesTab::LOADING_FAILED);
                        return sized(tab, 380, 300);
                    },
                    {}});
}
