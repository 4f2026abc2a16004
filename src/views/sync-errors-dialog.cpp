/*
 * Polls the daemon for its recorded sync errors and shows them in a table, or a placeholder when
 * there are none. Each answer goes from updateErrors to applyErrors, which signals an unseen
 * newest id and then updates the rows. A change in the number of rows resets the model, and that
 * reset makes the dialog switch pages. The view hands its size to the model and takes column
 * widths back; after deleting errors it emits refreshModel, which the dialog ties to an immediate
 * poll.
 */
#include "sync-errors-dialog.h"

#include "daemon-manager.h"
#include "desktop-glue.h"
#include "i18n-helper.h"
#include "last-sync-error.h"
#include "nimbrel-applet.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "text-utils.h"
#include "views/tray-icon.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// The values index the widths in columnWidth, and the view stretches the last column, Time. A new
// column therefore goes before COLUMN_TIME and needs a width of its own there.
enum {
    COLUMN_LIBRARY = 0,
    COLUMN_PATH,
    COLUMN_ERROR,
    COLUMN_TIME,
    COLUMN_COUNT,
};

const int kUpdateIntervalMs = 3000;
const int kErrorsLimit = 50;
const int kRowHeight = 36;
// Used for the size hint only. The rows get kRowHeight from the vertical header, which does not
// ask the cells unless told to fit its sections to their contents.
const int kCellHeight = 40;
const int kTimeColumnWidth = 80;
const int kDefaultLibraryWidth = 100;
const int kDefaultPathWidth = 150;
const int kDefaultErrorWidth = 200;
// The width at which the three flexible columns have their default widths
// (100 + 150 + 200 + 80, plus room for the borders and the scroll bar).
const int kDefaultViewWidth = 610;

const Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// The help page's addresses are settings of the build.
QString syncErrorsHelpUrl()
{
    if (I18NHelper::getInstance()->isChinese())
        return QStringLiteral(AMBERSTRAND_CLOUD_SITE "/wiki/publish/nimbrel-user-manual/7he2/");
    // QStringLiteral works at compile time, so the site macro must expand to a string literal that
    // the compiler can join with the path.
    return QStringLiteral(AMBERSTRAND_HELP_SITE "/faq/#meaning-file-syncing-errors");
}

} // namespace

SyncErrorsTableModel::SyncErrorsTableModel(QObject *parent)
    : QAbstractTableModel(parent), update_timer_(new QTimer(this)),
      library_width_(kDefaultLibraryWidth), path_width_(kDefaultPathWidth),
      error_width_(kDefaultErrorWidth), newest_id_seen_(0)
{
    connect(update_timer_, &QTimer::timeout, this, &SyncErrorsTableModel::updateErrors);
    update_timer_->start(kUpdateIntervalMs);

    // Connected before the first updateErrors below, so that an unseen error found by that very
    // poll already reaches the tray.
    if (nimbApplet && nimbApplet->trayIcon())
        connect(this, &SyncErrorsTableModel::sigSyncErrorUpdated, nimbApplet->trayIcon(),
                &NimbrelTrayIcon::slotSyncErrorUpdate);

    LastSyncError::instance()->start();
    // The saved id must be in place before the first poll: with the initial 0, a head error
    // already reported, say id 12, would be signalled again.
    newest_id_seen_ = LastSyncError::instance()->getLastSyncErrorID();

    updateErrors();
}

void SyncErrorsTableModel::updateErrors()
{
    // A null applet gives a null client, so the condition below stops before it uses nimbApplet.
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet ? nimbApplet->rpcClient() : nullptr;
    std::vector<SyncError> errors;
    // A daemon that cannot answer is no proof that the errors are gone: the
    // rows stay as they are until an answer comes.
    if (!rpc || !nimbApplet->daemonManager()
                     ->backgroundCall([&] { return rpc->getSyncErrors(&errors, 0, kErrorsLimit); })
                     .value_or(false))
        return;
    applyErrors(errors);
}

void SyncErrorsTableModel::applyErrors(const std::vector<SyncError> &errors)
{
    // Any other newest id counts: a smaller one after a deletion, or ids
    // starting over in a new daemon database, are news to the user as well.
    if (!errors.empty() && errors.front().id != newest_id_seen_) {
        // The signal goes out before the rows change, so a directly connected slot that reads
        // errors() still finds the old ones. An empty answer never gets here and leaves the
        // remembered id as it was.
        newest_id_seen_ = errors.front().id;
        LastSyncError::instance()->saveLatestErrorID(newest_id_seen_);
        Q_EMIT sigSyncErrorUpdated();
    }

    // The dialog chooses between placeholder and table on modelReset alone, so going from no rows
    // to some, or back, has to pass through a reset. Inserting or removing rows instead would
    // leave the wrong page up.
    if (errors.size() != errors_.size()) {
        beginResetModel();
        errors_ = errors;
        endResetModel();
        return;
    }
    // Rows that did not change are left alone, so a poll keeps the
    // selection and the scroll position.
    for (size_t row = 0; row < errors.size(); ++row) {
        // Rows are compared by position. With the list full at 50, one new error at the top moves
        // the others down: the count stays the same, and each row that now differs is rewritten in
        // place.
        if (errors_[row] == errors[row])
            continue;
        errors_[row] = errors[row];
        Q_EMIT dataChanged(index(int(row), COLUMN_LIBRARY), index(int(row), COLUMN_TIME));
    }
}

void SyncErrorsTableModel::onResize(const QSize &size)
{
    // Integer division drops the remainder. A width of 760 gives 50 extra and columns of 150, 200
    // and 250; a width of 310 gives -100 and columns of 0, 50 and 100, which the view's
    // resizeEvent raises to at least the titles' widths.
    const int extra = (size.width() - kDefaultViewWidth) / 3;
    library_width_ = kDefaultLibraryWidth + extra;
    path_width_ = kDefaultPathWidth + extra;
    error_width_ = kDefaultErrorWidth + extra;
    if (!errors_.empty())
        Q_EMIT dataChanged(index(0, COLUMN_ERROR), index(rowCount() - 1, COLUMN_ERROR),
                           {Qt::SizeHintRole});
}

int SyncErrorsTableModel::columnWidth(int column) const
{
    const int widths[COLUMN_COUNT] = {library_width_, path_width_, error_width_, kTimeColumnWidth};
    return column >= 0 && column < COLUMN_COUNT ? widths[column] : 0;
}

int SyncErrorsTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(errors_.size());
}

int SyncErrorsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant SyncErrorsTableModel::data(const QModelIndex &index, int role) const
{
    // The row test also covers an index kept from before a reset that shortened the list.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= COLUMN_COUNT)
        return QVariant();
    const SyncError &error = errors_[size_t(index.row())];
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case COLUMN_LIBRARY:
            return error.repo_name;
        case COLUMN_PATH:
            return QDir::toNativeSeparators(error.path);
        case COLUMN_ERROR:
            return error.error_str;
        default:
            // Only COLUMN_TIME gets here, since larger columns were turned away above. The text is
            // worked out at each request and not stored.
            return translateCommitTime(error.timestamp, false);
        }
    case Qt::SizeHintRole:
        return QSize(columnWidth(column), kCellHeight);
    case Qt::ToolTipRole:
        return tr("Double click to open the library");
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(kCellAlignment);
    default:
        return QVariant();
    }
}

QVariant SyncErrorsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(kCellAlignment);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case COLUMN_LIBRARY:
        return tr("Library");
    case COLUMN_PATH:
        return tr("Path");
    case COLUMN_ERROR:
        return tr("Error");
    case COLUMN_TIME:
        return tr("Time");
    default:
        return QVariant();
    }
}

SyncErrorsTableView::SyncErrorsTableView(QWidget *parent) : QTableView(parent)
{
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(kCellAlignment);

    setGridStyle(Qt::NoPen);
    setShowGrid(false);
    setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMouseTracking(true);

    context_menu_ = new QMenu(this);
    delete_action_ = new QAction(tr("delete"), this);
    connect(delete_action_, &QAction::triggered, this,
            &SyncErrorsTableView::onDeleteFileAsyncError);
    context_menu_->addAction(delete_action_);

    connect(this, &QAbstractItemView::doubleClicked, this,
            &SyncErrorsTableView::onItemDoubleClicked);
}

void SyncErrorsTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    auto *errors_model = qobject_cast<SyncErrorsTableModel *>(model());
    if (!errors_model)
        return;
    errors_model->onResize(size());
    // An interactive header keeps its sections' sizes whatever the cells
    // hint, so the widths are handed to it; the last column stretches. A
    // narrow view would make them small or even negative: no column gets
    // narrower than its title.
    for (int column = 0; column + 1 < errors_model->columnCount(); ++column)
        setColumnWidth(column, std::max(errors_model->columnWidth(column),
                                        horizontalHeader()->sectionSizeHint(column)));
}

QSize SyncErrorsTableView::sizeHint() const
{
    // The width at which every column has its default width, so that the
    // window opens showing them.
    return QSize(kDefaultViewWidth, QTableView::sizeHint().height());
}

void SyncErrorsTableView::contextMenuEvent(QContextMenuEvent *event)
{
    // The event's position is in viewport coordinates, as rowAt expects. Below the last row it
    // gives -1, and no menu opens.
    const int row = rowAt(event->pos().y());
    qDebug("row = %d\n", row);
    auto *errors_model = qobject_cast<SyncErrorsTableModel *>(model());
    if (row < 0 || !errors_model)
        return;

    // The errors are copied, not their row numbers: popup returns at once and polling goes on
    // while the menu is open, so a row may hold another error by the time delete is chosen.
    errors_to_delete_.clear();
    const QModelIndexList selected = selectionModel()->selectedRows(0);
    for (const QModelIndex &index : selected) {
        if (index.row() < errors_model->rowCount())
            errors_to_delete_.append(errors_model->errors()[size_t(index.row())]);
    }
    context_menu_->popup(viewport()->mapToGlobal(event->pos()));
}

void SyncErrorsTableView::onDeleteFileAsyncError()
{
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet ? nimbApplet->rpcClient() : nullptr;
    // Stops at the first failure. If the second of three fails, the first stays deleted, the third
    // is not tried, and the rows catch up at a later poll instead of through refreshModel.
    for (const SyncError &error : std::as_const(errors_to_delete_)) {
        if (!rpc || !rpc->deleteFileAsyncErrorById(error.id)) {
            if (nimbApplet)
                nimbApplet->messageBox(tr("Delete file sync error failed"), this);
            return;
        }
    }
    Q_EMIT refreshModel();
}

void SyncErrorsTableView::onItemDoubleClicked(const QModelIndex &index)
{
    auto *errors_model = qobject_cast<SyncErrorsTableModel *>(model());
    if (!errors_model || index.row() < 0 || index.row() >= errors_model->rowCount())
        return;
    const SyncError error = errors_model->errors()[size_t(index.row())];
    if (error.repo_id.isEmpty())
        return;
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet ? nimbApplet->rpcClient() : nullptr;
    LocalRepo repo;
    if (!rpc || rpc->getLocalRepo(error.repo_id, &repo) < 0 || repo.id.isEmpty())
        return;
    // Opens the library's folder, not the file the error names. Errors without a library id, and
    // libraries the daemon does not return, were dropped above.
    openUrl(QUrl::fromLocalFile(repo.worktree));
}

SyncErrorsDialog::SyncErrorsDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("File Sync Errors"));
    setWindowIcon(QIcon(QStringLiteral(":/images/nimbrel.png")));
    Qt::WindowFlags flags = windowFlags();
    // Qt::Dialog includes the Qt::Window bit, so clearing it takes away both; that is why
    // Qt::Window is set again below.
    flags &= ~Qt::Dialog;
    flags &= ~Qt::WindowContextHelpButtonHint;
    flags |= Qt::Window | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);

    empty_view_ = new QWidget(this);
    auto *empty_layout = new QVBoxLayout(empty_view_);
    auto *empty_label = new QLabel(tr("No sync errors."));
    empty_label->setAlignment(Qt::AlignCenter);
    empty_layout->addWidget(empty_label);

    table_ = new SyncErrorsTableView;
    model_ = new SyncErrorsTableModel(this);
    table_->setModel(model_);
    connect(table_, &SyncErrorsTableView::refreshModel, model_,
            &SyncErrorsTableModel::updateErrors);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *main_widget = new QWidget(this);
    main_widget->setObjectName(QStringLiteral("mainWidget"));
    layout->addWidget(main_widget);
    auto *main_layout = new QVBoxLayout(main_widget);
    main_layout->setContentsMargins(1, 0, 1, 0);
    main_layout->setSpacing(0);

    stack_ = new QStackedWidget;
    // onModelReset relies on these positions: 0 is the placeholder, 1 the table.
    stack_->insertWidget(0, empty_view_);
    stack_->insertWidget(1, table_);
    stack_->setContentsMargins(20, 20, 20, 0);

    auto *help_label = new QLabel;
    help_label->setTextFormat(Qt::RichText);
    help_label->setMargin(6);
    // The two-argument arg fills both places in one pass, so a percent sequence inside the address
    // is not taken for a place marker.
    help_label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                            .arg(syncErrorsHelpUrl(), tr("Descriptions for sync errors")));
    connect(help_label, &QLabel::linkActivated, this, &SyncErrorsDialog::onLinkActivated);

    main_layout->addWidget(stack_);
    main_layout->addWidget(help_label);

    // The model already polled in its constructor, before anything listened to modelReset, so the
    // first page is chosen by hand. stack_ and model_ must both exist by now.
    onModelReset();
    connect(model_, &QAbstractItemModel::modelReset, this, &SyncErrorsDialog::onModelReset);
}

void SyncErrorsDialog::updateErrors()
{
    model_->updateErrors();
}

void SyncErrorsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    LastSyncError::instance()->cleanAllSyncErrors();
    if (nimbApplet && nimbApplet->trayIcon())
        nimbApplet->trayIcon()->clearSyncErrorFlag();
}

void SyncErrorsDialog::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps Qt from closing the window, so it has to be hidden by hand. The
    // model lives on and keeps polling.
    event->ignore();
    hide();
}

void SyncErrorsDialog::onModelReset()
{
    stack_->setCurrentIndex(model_->rowCount() > 0 ? 1 : 0);
}

void SyncErrorsDialog::onLinkActivated(const QString &link)
{
    openUrl(QUrl(link));
}
