// The file sync errors window. Against the real daemon, whose errors come
// from uploads the test server refuses ("File <path> is locked"): the table
// following the daemon's list, the tray's flag, showing and closing,
// deleting rows (also with the daemon stopped) and the double click. Without
// a daemon: the model's rules on answers, the column widths and the help
// link.
#include "client-test-support.h"
#include "url-catcher.h"
#include "sync-world.h"

#include "bramix.h"
#include "i18n-helper.h"
#include "last-sync-error.h"
#include "rpc/sync-error.h"
#include "text-utils.h"
#include "views/sync-errors-dialog.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>

#include <csignal>

namespace
{

// The texts of the model's row.
QStringList rowTexts(const QAbstractItemModel *model, int row)
{
    QStringList out;
    for (int column = 0; column < model->columnCount(); ++column)
        out << model->data(model->index(row, column), Qt::DisplayRole).toString();
    return out;
}

QStringList paths(const SyncErrorsTableModel *model)
{
    QStringList out;
    for (const SyncError &error : model->errors())
        out << error.path;
    return out;
}

// A right click at `pos` of the table's viewport.
void rightClick(SyncErrorsTableView *table, const QPoint &pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, table->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(table->viewport(), &event);
}

QPoint rowCenter(SyncErrorsTableView *table, int row)
{
    return table->visualRect(table->model()->index(row, 0)).center();
}

SyncError fixedError(int id, const QString &path)
{
    SyncError error;
    error.id = id;
    error.repo_id = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";
    error.repo_name = "Docs";
    error.path = path;
    error.timestamp = 1700000000;
    error.error_id = 2;
    error.error_str = "File is locked by another user";
    return error;
}

} // namespace

class SyncErrorsDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsTheDaemon();
    void deletesSelectedRows();
    void answersAppliedToTheModel();
    void columnWidthsFollowTheView_data();
    void columnWidthsFollowTheView();
    void naturalSizeShowsEveryColumn();
    void helpLinkPerLanguage_data();
    void helpLinkPerLanguage();
};

void SyncErrorsDialogTest::followsTheDaemon()
{
    SyncWorld world;
    QVERIFY(world.start());
    const Library docs = world.addLibrary("Docs", {{"a.txt", "a"}, {"b.txt", "b"}});
    QVERIFY2(!docs.folder.isEmpty(), qPrintable(world.clone_failure));
    NimbrelTrayIcon *tray = world.applet->trayIcon();
    UrlCatcher desktop({"file", "https"});

    SyncErrorsDialog dialog;
    SyncErrorsTableModel *model = dialog.model();
    auto *stack = dialog.findChild<QStackedWidget *>();
    auto *table = dialog.findChild<SyncErrorsTableView *>();
    auto *poll = model->findChild<QTimer *>();
    QVERIFY(stack && table && poll);
    QCOMPARE(dialog.windowTitle(), QString("File Sync Errors"));
    QCOMPARE(poll->interval(), 3000);
    QVERIFY(poll->isActive());

    // No errors: the centred text, no table.
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(stack->currentIndex(), 0);
    auto *empty = stack->currentWidget()->findChild<QLabel *>();
    QVERIFY(empty);
    QCOMPARE(empty->text(), QString("No sync errors."));
    QCOMPARE(empty->alignment(), Qt::AlignCenter);

    // Polls may apply an answer before the test does; each answer applies
    // once, so the counts below hold either way.
    QSignalSpy updated(model, &SyncErrorsTableModel::sigSyncErrorUpdated);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);

    // The first error: the table, its texts, the id remembered, the tray told.
    QVERIFY(refuseOneUpload(world, docs, "a.txt", "a2"));
    std::vector<SyncError> daemon_errors;
    QVERIFY(world.rpc()->getSyncErrors(&daemon_errors, 0, 50));
    QCOMPARE(int(daemon_errors.size()), 1);
    const SyncError first = daemon_errors.front();
    dialog.updateErrors();
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(rowTexts(model, 0), (QStringList{"Docs", "a.txt", "File is locked by another user",
                                              translateCommitTime(first.timestamp, false)}));
    QCOMPARE(LastSyncError::instance()->getLastSyncErrorID(), first.id);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(resets.count(), 1);
    QVERIFY(tray->hasSyncError());

    // An unchanged answer moves nothing and keeps the selection.
    table->selectRow(0);
    changes.clear();
    dialog.updateErrors();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);

    // The same path refused again: a new record in the same row, changed in
    // place.
    QVERIFY(refuseOneUpload(world, docs, "a.txt", "a3"));
    dialog.updateErrors();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(), model->index(0, 0));
    QCOMPARE(changes.first().at(1).toModelIndex(), model->index(0, 3));
    QVERIFY(model->errors().front().id != first.id);
    QCOMPARE(LastSyncError::instance()->getLastSyncErrorID(), model->errors().front().id);
    QCOMPARE(updated.count(), 2);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);

    // A second path: another count, a reset.
    QVERIFY(refuseOneUpload(world, docs, "b.txt", "b2"));
    dialog.updateErrors();
    QCOMPARE(resets.count(), 2);
    QCOMPARE(paths(model), (QStringList{"b.txt", "a.txt"}));
    QCOMPARE(updated.count(), 3);

    // Shown: the flagged errors and the tray's flag are taken back.
    LastSyncError::instance()->flagRepoSyncError(docs.id, 2);
    dialog.resize(700, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(LastSyncError::instance()->getRepoSyncError(docs.id), -1);
    QVERIFY(!tray->hasSyncError());

    // A double click (a click, then the second press as a double click)
    // opens the library's folder, not the file.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCenter(table, 1));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rowCenter(table, 1));
    QCOMPARE(desktop.urls, (QList<QUrl>{QUrl::fromLocalFile(docs.folder)}));

    // Closed: only hidden, and still polling.
    QVERIFY(!dialog.close());
    QVERIFY(!dialog.isVisible());
    QVERIFY(poll->isActive());
}

void SyncErrorsDialogTest::deletesSelectedRows()
{
    SyncWorld world;
    QVERIFY(world.start());
    const Library docs =
        world.addLibrary("Docs", {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}, {"d.txt", "d"}});
    QVERIFY2(!docs.folder.isEmpty(), qPrintable(world.clone_failure));
    for (const QString name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        QVERIFY2(refuseOneUpload(world, docs, name, "edited"), qPrintable(name));

    SyncErrorsDialog dialog;
    SyncErrorsTableModel *model = dialog.model();
    auto *table = dialog.findChild<SyncErrorsTableView *>();
    auto *menu = table->findChild<QMenu *>();
    QVERIFY(menu);
    dialog.updateErrors();
    QCOMPARE(paths(model), (QStringList{"d.txt", "c.txt", "b.txt", "a.txt"}));
    dialog.resize(700, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!world.applet->trayIcon()->hasSyncError());

    // Below the last row: no menu.
    const QRect last = table->visualRect(model->index(3, 0));
    QVERIFY(last.bottom() + 10 < table->viewport()->height());
    rightClick(table, QPoint(last.center().x(), last.bottom() + 10));
    QVERIFY(!menu->isVisible());

    // The menu opened on one row deletes every selected row.
    table->selectRow(0);
    table->selectionModel()->select(model->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    rightClick(table, rowCenter(table, 2));
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->actions().size(), 1);
    QAction *remove = menu->actions().first();
    QCOMPARE(remove->text(), QString("delete"));
    menu->hide();
    remove->trigger();
    // The model updated at once, without waiting for a poll.
    QCOMPARE(paths(model), (QStringList{"c.txt", "a.txt"}));
    std::vector<SyncError> left;
    QVERIFY(world.rpc()->getSyncErrors(&left, 0, 50));
    QCOMPARE(int(left.size()), 2);
    QCOMPARE(left.front().path, QString("c.txt"));
    // The newest error went: a different newest id, so the tray warns again.
    QVERIFY(world.applet->trayIcon()->hasSyncError());
    QVERIFY(world.boxes.texts.isEmpty());

    // A stopped daemon: one box for the first failure (the second row is
    // not tried), the rows kept, and a poll meanwhile keeps them too.
    const std::vector<int> daemons = daemonsOf(world.dataDir());
    QCOMPARE(int(daemons.size()), 1);
    StoppedDaemon stopped(daemons.front());
    QVERIFY(stopped.stopped());
    table->selectAll();
    rightClick(table, rowCenter(table, 0));
    QVERIFY(menu->isVisible());
    menu->hide();
    remove->trigger();
    QCOMPARE(world.boxes.texts, QStringList{"Delete file sync error failed"});
    dialog.updateErrors();
    QCOMPARE(paths(model), (QStringList{"c.txt", "a.txt"}));
    QCOMPARE(dialog.findChild<QStackedWidget *>()->currentIndex(), 1);
}

void SyncErrorsDialogTest::answersAppliedToTheModel()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    LastSyncError::instance()->start();
    LastSyncError::instance()->saveLatestErrorID(7);

    // Without a daemon the model starts empty and stays so.
    SyncErrorsTableModel model(nullptr);
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy updated(&model, &SyncErrorsTableModel::sigSyncErrorUpdated);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // The newest id remembered from an earlier run is no news.
    SyncError e7 = fixedError(7, "a/b.txt"), e6 = fixedError(6, "c.txt");
    model.applyErrors({e7, e6});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(resets.count(), 1);

    // The text is the client's rendering of the error id, not the record.
    e7.error_str = "another text";
    model.applyErrors({e7, e6});
    QCOMPARE(changes.count(), 0);

    // Each cell's roles, and the header's.
    const QModelIndex cell = model.index(0, 1);
    QCOMPARE(model.data(cell, Qt::ToolTipRole).toString(),
             QString("Double click to open the library"));
    QCOMPARE(model.data(cell, Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(!model.data(cell, Qt::DecorationRole).isValid());
    QVERIFY(!model.data(model.index(5, 0), Qt::DisplayRole).isValid());
    QStringList titles;
    for (int section = 0; section < model.columnCount(); ++section)
        titles << model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(titles, (QStringList{"Library", "Path", "Error", "Time"}));
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    QVERIFY(!model.headerData(4, Qt::Horizontal, Qt::DisplayRole).isValid());

    // An empty answer of a daemon that did answer empties the list.
    model.applyErrors({});
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(updated.count(), 0);
}

void SyncErrorsDialogTest::columnWidthsFollowTheView_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("610: the defaults") << 610 << QList<int>{100, 150, 200, 80};
    QTest::newRow("910: a third of the rest each") << 910 << QList<int>{200, 250, 300, 80};
    QTest::newRow("608: truncated toward zero") << 608 << QList<int>{100, 150, 200, 80};
    QTest::newRow("400: narrower") << 400 << QList<int>{30, 80, 130, 80};
}

void SyncErrorsDialogTest::columnWidthsFollowTheView()
{
    QFETCH(int, width);
    QFETCH(QList<int>, widths);
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();

    SyncErrorsTableModel model(nullptr);
    model.applyErrors({fixedError(3, "a.txt"), fixedError(2, "b.txt")});
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.onResize(QSize(width, 300));
    QList<int> got;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QSize hint = model.data(model.index(1, column), Qt::SizeHintRole).toSize();
        QCOMPARE(hint.height(), 40);
        got << hint.width();
    }
    QCOMPARE(got, widths);
    // The error column of every row is laid out again.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(), model.index(0, 2));
    QCOMPARE(changes.first().at(1).toModelIndex(), model.index(1, 2));

    // A view of that width shows them, none narrower than its title; the
    // last column takes the rest.
    SyncErrorsTableView view;
    view.setModel(&model);
    view.resize(width, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QFontMetrics titles(view.horizontalHeader()->font());
    for (int column = 0; column < model.columnCount(); ++column) {
        const int title = titles.horizontalAdvance(
            model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        QVERIFY2(view.columnWidth(column) > title,
                 qPrintable(QString("column %1: %2").arg(column).arg(view.columnWidth(column))));
        if (column + 1 < model.columnCount() && widths[column] > 2 * title)
            QCOMPARE(view.columnWidth(column), widths[column]);
    }
}

// Opened at its own size, as the tray opens it, the window shows every
// column; it asks for the width of the columns' default widths.
void SyncErrorsDialogTest::naturalSizeShowsEveryColumn()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();

    SyncErrorsDialog dialog;
    dialog.model()->applyErrors(
        {fixedError(3, "reports/2026/summary.docx"), fixedError(2, "b.txt")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *view = dialog.findChild<SyncErrorsTableView *>();
    QVERIFY(view && view->isVisible());
    // Qt opens a window at most two thirds of the screen wide (here the
    // offscreen one's 800 pixels): no column is narrower than its title.
    const QFontMetrics titles(view->horizontalHeader()->font());
    for (int column = 0; column < 4; ++column) {
        const QString title =
            dialog.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QVERIFY2(view->columnWidth(column) > titles.horizontalAdvance(title),
                 qPrintable(QString("%1: %2").arg(title).arg(view->columnWidth(column))));
    }
    // Where the screen leaves room, the columns have their default widths.
    dialog.resize(dialog.sizeHint());
    QVERIFY(waitUntil([&] { return dialog.size() == dialog.sizeHint(); }, 10000));
    QCOMPARE((QList<int>{view->columnWidth(0), view->columnWidth(1), view->columnWidth(2)}),
             (QList<int>{100, 150, 200}));
    QVERIFY2(view->columnWidth(3) >= 80, qPrintable(QString::number(view->columnWidth(3))));
}

void SyncErrorsDialogTest::helpLinkPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("url");
    QTest::newRow("English") << "en" << AMBERSTRAND_HELP_SITE "/faq/#meaning-file-syncing-errors";
    QTest::newRow("Chinese") << "zh_CN"
                             << AMBERSTRAND_CLOUD_SITE "/wiki/publish/nimbrel-user-manual/7he2/";
}

void SyncErrorsDialogTest::helpLinkPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, url);
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    QSettings().setValue("Language/current", language);
    UrlCatcher desktop({"file", "https"});

    SyncErrorsDialog dialog;
    QLabel *link = nullptr;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text().contains("Descriptions for sync errors"))
            link = label;
    }
    QVERIFY(link);
    QCOMPARE(link->text(), QString("<a href=\"%1\">Descriptions for sync errors</a>").arg(url));
    QCOMPARE(link->textFormat(), Qt::RichText);
    Q_EMIT link->linkActivated(url);
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl(url)});
}

QTEST_MAIN(SyncErrorsDialogTest)
#include "test_sync_errors_dialog.moc"
