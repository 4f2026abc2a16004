/*
 * Shows one library of an account in a window and lets the user walk its folders, search it and
 * drop files for upload. Navigation funnels into enterPath, which asks fetchDirents for a listing;
 * that comes from the data manager's cache or later as a signal from the server, and both ways end
 * in updateTable. A stack of pages (loading, table, failure, logged out, search) shows the current
 * state, and the item count follows the page on show. Searching runs beside this: typing starts a
 * timer, the timer sends a request, and the answer fills a separate model and page. The paste
 * clipboard is static, so what one window copies or cuts can be pasted from another.
 */
#include "file-browser-dialog.h"

#include "account-manager.h"
#include "dialogs/logout-view.h"
#include "dialogs/set-repo-password-dialog.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/data-manager-notify.h"
#include "file-browser/data-manager.h"
#include "file-browser/file-table.h"
#include "file-browser/search-view.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "server-api/activity-requests.h"
#include "utils/paths.h"
#include "utils/text-utils.h"
#include "views/loading-view.h"
#include "views/search-bar.h"

#include <QAction>
#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace
{

// Counts from the last change of the text, since doSearch restarts the timer on each one: a word
// typed quickly costs one request, not one per letter.
const int kSearchDelayMs = 300;
// doRealSearch sends one request per search and asks for no follow-up, so this bounds how many
// hits a search can show.
const int kSearchPerPage = 10000;

// A path without its trailing "/" ("/" stays), to compare folders.
QString folderKey(const QString &path)
{
    QString key = path;
    // Repeated slashes go too: "/a/b//" becomes "/a/b". The size test keeps "/" from shrinking to
    // an empty string.
    while (key.size() > 1 && key.endsWith('/'))
        key.chop(1);
    return key;
}

// A server name as the text of a button: "&" shows as itself instead of
// marking a shortcut.
QString buttonText(const QString &name)
{
    QString text = name;
    // replace() edits the string in place, hence the copy above. "R&D" becomes "R&&D", which Qt
    // draws as "R&D".
    return text.replace('&', "&&");
}

} // namespace

// The clipboard belongs to the class, not to a window, so it outlives the window that filled it.
// The five values describe one source and are written together in setFilesToBePasted.
bool FileBrowserDialog::is_copyed_when_pasted_ = false;
Account FileBrowserDialog::account_to_be_pasted_from_;
QString FileBrowserDialog::repo_id_to_be_pasted_from_;
QString FileBrowserDialog::dir_path_to_be_pasted_from_;
QMap<QString, int> FileBrowserDialog::file_names_to_be_pasted_;

// Builds the widgets first, then the page stack, then the connections, because each step uses
// pointers set by the one before. No listing is requested here; init does that once the event loop
// runs.
FileBrowserDialog::FileBrowserDialog(const Account &account, const ServerRepo &repo,
                                     const QString &path, QWidget *parent)
    : QDialog(parent), account_(account), repo_(repo), current_path_(path),
      current_readonly_(repo.readonly), data_mgr_(nimbApplet->dataManager())
{
    // Index 0 is the empty part before the leading "/", so the part at index i is the i-th folder
    // below the root. "/" splits into two empty parts and keeps one.
    current_lpath_ = current_path_.split('/');
    if (current_lpath_.size() > 1 && current_lpath_.last().isEmpty())
        current_lpath_.removeLast();

    QString title = tr("Cloud File Browser");
    // The source text has no placeholder, but a translation may have one. Calling arg() on a text
    // without a placeholder would only log a warning.
    if (title.contains('%'))
        title = title.arg(getBrand());
    setWindowTitle(title);
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    // Turns the dialog into an ordinary top-level window with minimize and maximize buttons, and
    // takes away the context help button.
    setWindowFlags((windowFlags() & ~Qt::Dialog & ~Qt::WindowContextHelpButtonHint) | Qt::Window |
                   Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    // These calls create the bars and pages that are put into layouts and connected below, so they
    // have to come before any of that.
    createToolBar();
    createStatusBar();
    createLoadingFailedView();
    createFileTable();
    logout_view_ = new LogoutView;
    logout_view_->setAccount(account_);

    auto *vlayout = new QVBoxLayout(this);
    vlayout->setContentsMargins(0, 0, 0, 0);
    vlayout->setSpacing(0);
    auto *main_widget = new QWidget(this);
    main_widget->setObjectName("mainWidget");
    vlayout->addWidget(main_widget);
    auto *main_layout = new QVBoxLayout(main_widget);
    main_layout->setContentsMargins(1, 0, 1, 0);
    main_layout->setSpacing(0);
    auto *bars = new QHBoxLayout;
    bars->setContentsMargins(1, 0, 1, 0);
    bars->setSpacing(0);
    bars->addWidget(toolbar_);
    bars->addWidget(toolbar2_);
    main_layout->addLayout(bars);
    stack_ = new QStackedWidget;
    main_layout->addWidget(stack_);
    main_layout->addWidget(status_bar_);

    createSearchView();

    // Each page goes in at its Page value because showPage and currentPage convert between page
    // and index with no lookup. A new page needs both an enum value and an insertion here that
    // agree, or another page would appear in its place.
    stack_->insertWidget(LOADING_VIEW, loading_view_);
    stack_->insertWidget(TABLE_VIEW, table_view_);
    stack_->insertWidget(LOADING_FAILED_VIEW, loading_failed_view_);
    stack_->insertWidget(LOGOUT_VIEW, logout_view_);
    stack_->insertWidget(SEARCH_VIEW, search_view_);
    stack_->setContentsMargins(0, 0, 0, 0);
    // Drops are handled in eventFilter rather than in a subclass of the stack. Qt delivers drag
    // events only to widgets that accept drops, so the filter needs the next line to see them.
    stack_->installEventFilter(this);
    stack_->setAcceptDrops(true);
    // The count follows whatever shows or changes a list, so no way to a
    // page leaves the count of another one behind.
    connect(stack_, &QStackedWidget::currentChanged, this, &FileBrowserDialog::updateFileCount);
    // The casts give both models one common type; without them the braced list could not be
    // deduced.
    for (QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(table_model_),
                                      static_cast<QAbstractItemModel *>(search_model_)}) {
        connect(model, &QAbstractItemModel::modelReset, this, &FileBrowserDialog::updateFileCount);
        connect(model, &QAbstractItemModel::rowsInserted, this,
                &FileBrowserDialog::updateFileCount);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &FileBrowserDialog::updateFileCount);
    }

    search_timer_ = new QTimer(this);
    search_timer_->setInterval(kSearchDelayMs);
    // Single shot, so one pause in typing leads to one search; the next change of the text starts
    // it again.
    search_timer_->setSingleShot(true);
    connect(search_timer_, &QTimer::timeout, this, &FileBrowserDialog::doRealSearch);

    connect(table_view_, &FileTableView::direntClicked, this, &FileBrowserDialog::onDirentClicked);
    connect(table_view_, &FileTableView::direntSaveAs, this, &FileBrowserDialog::onDirentSaveAs);
    connect(table_view_, &FileTableView::direntLock, this, &FileBrowserDialog::onGetDirentLock);
    connect(table_view_, &FileTableView::direntRename, this,
            [this](const NimbDirent &dirent) { onGetDirentRename(dirent); });
    // Signal and slot both exist in two forms, for one entry and for a list, so qOverload has to
    // pick the matching pair here and below.
    connect(table_view_, qOverload<const NimbDirent &>(&FileTableView::direntRemove), this,
            qOverload<const NimbDirent &>(&FileBrowserDialog::onGetDirentRemove));
    connect(table_view_, qOverload<const QList<NimbDirent> &>(&FileTableView::direntRemove), this,
            qOverload<const QList<NimbDirent> &>(&FileBrowserDialog::onGetDirentRemove));
    connect(table_view_, &FileTableView::direntShare, this, &FileBrowserDialog::onGetDirentShare);
    connect(table_view_, &FileTableView::direntShareToUserOrGroup, this,
            &FileBrowserDialog::onGetDirentShareToUserOrGroup);
    connect(table_view_, &FileTableView::direntShareNimbrel, this,
            &FileBrowserDialog::onGetDirentShareNimbrel);
    connect(table_view_, &FileTableView::direntUploadLink, this,
            &FileBrowserDialog::onGetDirentUploadLink);
    connect(table_view_, &FileTableView::direntPaste, this, &FileBrowserDialog::onGetDirentsPaste);
    connect(table_view_, &FileTableView::cancelDownload, this,
            &FileBrowserDialog::onCancelDownload);
    connect(table_view_, &FileTableView::syncSubdirectory, this,
            &FileBrowserDialog::onGetSyncSubdirectory);
    connect(table_view_, &FileTableView::deleteLocalVersion, this,
            &FileBrowserDialog::onDeleteLocalVersion);
    connect(table_view_, &FileTableView::localVersionSaveAs, this,
            &FileBrowserDialog::onLocalVersionSaveAs);
    connect(search_view_, &FileBrowserSearchView::clearSearchBar, filter_text_, &SearchBar::clear);

    // Bound to this library by its id. It is created without a parent, so the destructor has to
    // delete it.
    data_mgr_notify_ = new DataManagerNotify(repo_.id);
    connect(data_mgr_notify_, &DataManagerNotify::getDirentsSuccess, this,
            &FileBrowserDialog::onGetDirentsSuccess);
    connect(data_mgr_notify_, &DataManagerNotify::getDirentsFailed, this,
            &FileBrowserDialog::onGetDirentsFailed);
    connect(data_mgr_notify_, &DataManagerNotify::createDirectorySuccess, this,
            &FileBrowserDialog::onDirectoryCreateSuccess);
    connect(data_mgr_notify_, &DataManagerNotify::lockFileSuccess, this,
            &FileBrowserDialog::onFileLockSuccess);
    connect(data_mgr_notify_, &DataManagerNotify::renameDirentSuccess, this,
            &FileBrowserDialog::onDirentRenameSuccess);
    connect(data_mgr_notify_, &DataManagerNotify::removeDirentSuccess, this,
            &FileBrowserDialog::onDirentRemoveSuccess);
    connect(data_mgr_notify_, &DataManagerNotify::removeDirentsSuccess, this,
            &FileBrowserDialog::onDirentsRemoveSuccess);
    connect(data_mgr_notify_, &DataManagerNotify::shareDirentSuccess, this,
            &FileBrowserDialog::onDirentShareSuccess);
    connect(data_mgr_notify_, &DataManagerNotify::copyDirentsSuccess, this,
            &FileBrowserDialog::onDirentsCopySuccess);
    connect(data_mgr_notify_, &DataManagerNotify::moveDirentsSuccess, this,
            &FileBrowserDialog::onDirentsMoveSuccess);
    connect(data_mgr_notify_, &DataManagerNotify::createSubrepoSuccess, this,
            &FileBrowserDialog::onCreateSubrepoSuccess);
    // Failures name no library: every window hears every one.
    connect(data_mgr_, &DataManager::createDirectoryFailed, this,
            &FileBrowserDialog::onDirectoryCreateFailed);
    connect(data_mgr_, &DataManager::lockFileFailed, this, &FileBrowserDialog::onFileLockFailed);
    connect(data_mgr_, &DataManager::renameDirentFailed, this,
            &FileBrowserDialog::onDirentRenameFailed);
    connect(data_mgr_, &DataManager::removeDirentFailed, this,
            &FileBrowserDialog::onDirentRemoveFailed);
    connect(data_mgr_, &DataManager::removeDirentsFailed, this,
            &FileBrowserDialog::onDirentsRemoveFailed);
    connect(data_mgr_, &DataManager::shareDirentFailed, this,
            &FileBrowserDialog::onDirentShareFailed);
    connect(data_mgr_, &DataManager::copyDirentsFailed, this,
            &FileBrowserDialog::onDirentsCopyFailed);
    connect(data_mgr_, &DataManager::moveDirentsFailed, this,
            &FileBrowserDialog::onDirentsMoveFailed);
    connect(data_mgr_, &DataManager::createSubrepoFailed, this,
            &FileBrowserDialog::onCreateSubrepoFailed);
    connect(nimbApplet->accountManager(), &AccountManager::accountInfoUpdated, this,
            &FileBrowserDialog::onAccountInfoUpdated);
    connect(AutoUpdateManager::instance(), &AutoUpdateManager::fileUpdated, this,
            &FileBrowserDialog::onFileAutoUpdated);

    // Wide enough for the name, time and size columns and a modifier.
    resize(720, 520);
    // After the manager has shown and placed the window.
    QTimer::singleShot(0, this, &FileBrowserDialog::init);
}

FileBrowserDialog::~FileBrowserDialog()
{
    // Deletion is left to the event loop, which also works if the window is destroyed while the
    // request is still emitting a signal.
    if (search_request_)
        search_request_->deleteLater();
    // Neither the notifier nor the menu was given a parent, so Qt's child cleanup would not reach
    // them.
    delete data_mgr_notify_;
    delete upload_menu_;
}

void FileBrowserDialog::createToolBar()
{
    toolbar_ = new QToolBar;
    toolbar_->setObjectName("topBar");
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setStyleSheet("QToolbar { spacing: 0px; }");

    backward_button_ = new QToolButton;
    backward_button_->setText(tr("Back"));
    backward_button_->setObjectName("backwardButton");
    backward_button_->setIcon(QIcon(":/images/filebrowser/backward.png"));
    // Stays off until updateTable finds an entry in the history; the same goes for the forward
    // button.
    backward_button_->setEnabled(false);
    backward_button_->setShortcut(QKeySequence::Back);
    backward_button_->setStyleSheet("QToolButton { margin-right: -2px; }");
    toolbar_->addWidget(backward_button_);
    connect(backward_button_, &QToolButton::clicked, this, &FileBrowserDialog::goBackward);

    forward_button_ = new QToolButton;
    forward_button_->setText(tr("Forward"));
    forward_button_->setObjectName("forwardButton");
    forward_button_->setIcon(QIcon(":/images/filebrowser/forward.png"));
    forward_button_->setEnabled(false);
    forward_button_->setShortcut(QKeySequence::Forward);
    forward_button_->setStyleSheet("QToolButton { margin-left: -2px; margin-right: 10px;}");
    toolbar_->addWidget(forward_button_);
    connect(forward_button_, &QToolButton::clicked, this, &FileBrowserDialog::goForward);

    gohome_action_ = new QAction(QIcon(":images/filebrowser/home.png"), tr("Home"), toolbar_);
    connect(gohome_action_, &QAction::triggered, this, &FileBrowserDialog::goHome);
    toolbar_->addAction(gohome_action_);
    // The bar creates the button for an action when the action is added, so the name can only be
    // set afterwards.
    toolbar_->widgetForAction(gohome_action_)->setObjectName("goHomeButton");

    // Holds the clickable parts of the path. The id of a button is its index in current_lpath_,
    // which onNavigatorClick turns back into a path.
    path_navigator_ = new QButtonGroup(this);
    connect(path_navigator_, &QButtonGroup::idClicked, this, &FileBrowserDialog::onNavigatorClick);

    toolbar2_ = new QToolBar;
    toolbar2_->setObjectName("topBar");
    toolbar2_->setIconSize(QSize(24, 24));
    toolbar2_->setFixedWidth(250);
    toolbar2_->setStyleSheet("QToolbar { spacing: 0px; }");
    filter_text_ = new SearchBar;
    filter_text_->setPlaceholderText(tr("Search files"));
    toolbar2_->addWidget(filter_text_);
    // Typing goes through the delay in doSearch, while finishing the edit searches at once.
    // doRealSearch stops the timer, so a pending timeout does not send the same text again.
    connect(filter_text_, &SearchBar::textChanged, this, &FileBrowserDialog::doSearch);
    connect(filter_text_, &SearchBar::editingFinished, this, &FileBrowserDialog::doRealSearch);
    // Only the bar is hidden. The search field has to exist on every server because navigation
    // clears it and onRefresh reads it.
    if (!account_.serverInfo.proEdition)
        toolbar2_->setVisible(false);
}

void FileBrowserDialog::createStatusBar()
{
    status_bar_ = new QWidget;
    status_bar_->setObjectName("statusBar");
    auto *layout = new QHBoxLayout(status_bar_);
    layout->setContentsMargins(0, 0, 0, 0);

    upload_button_ = new QToolButton;
    upload_button_->setObjectName("uploadButton");
    upload_button_->setToolTip(tr("Upload files"));
    upload_button_->setIcon(QIcon(":/images/filebrowser/add.png"));
    upload_button_->setIconSize(QSize(20, 20));
    // The filter sees the mouse enter and leave, which drives the hover look set in
    // fixUploadButtonStyle.
    upload_button_->installEventFilter(this);
    connect(upload_button_, &QToolButton::clicked, this, &FileBrowserDialog::uploadFileOrMkdir);
    layout->addWidget(upload_button_);

    // Has no parent and is reused each time it opens, so it lives until the destructor deletes it.
    upload_menu_ = new QMenu;
    connect(upload_menu_->addAction(tr("Upload files")), &QAction::triggered, this,
            &FileBrowserDialog::chooseFileToUpload);
    connect(upload_menu_->addAction(tr("Upload a directory")), &QAction::triggered, this,
            &FileBrowserDialog::chooseDirectoryToUpload);
    connect(upload_menu_->addAction(tr("Create a folder")), &QAction::triggered, this,
            &FileBrowserDialog::onMkdirButtonClicked);
    connect(upload_menu_, &QMenu::aboutToShow, this,
            &FileBrowserDialog::fixUploadButtonHighlightStyle);
    connect(upload_menu_, &QMenu::aboutToHide, this,
            &FileBrowserDialog::fixUploadButtonNonHighlightStyle);
    // Just the starting state, taken from the library. Later the button follows the listings:
    // fetchDirents turns it off before asking the server, and updateTable turns it on if the
    // folder is writable.
    if (repo_.readonly) {
        upload_button_->setEnabled(false);
        upload_button_->setToolTip(tr("You don't have permission to upload files to this library"));
    }

    details_label_ = new QLabel;
    details_label_->setAlignment(Qt::AlignCenter);
    // The expanding label takes the spare width and so keeps the two buttons at the ends of the
    // bar.
    details_label_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(details_label_);

    refresh_button_ = new QToolButton;
    refresh_button_->setObjectName("refreshButton");
    refresh_button_->setToolTip(tr("Refresh"));
    refresh_button_->setIcon(QIcon(":/images/filebrowser/refresh-gray.png"));
    refresh_button_->setIconSize(QSize(20, 20));
    refresh_button_->installEventFilter(this);
    connect(refresh_button_, &QToolButton::clicked, this, &FileBrowserDialog::onRefresh);
    layout->addWidget(refresh_button_);
}

void FileBrowserDialog::createLoadingFailedView()
{
    loading_failed_view_ = new QLabel;
    loading_failed_view_->setObjectName("LoadingFailedText");
    loading_failed_view_->setAlignment(Qt::AlignCenter);
    // The target "#" leads nowhere; it only makes the word a link, so that a click emits
    // linkActivated and runs onRefresh.
    const QString link = QString("<a style=\"color:#777\" href=\"#\">%1</a>").arg(tr("retry"));
    loading_failed_view_->setText(tr("Failed to get files information<br/>Please %1").arg(link));
    connect(loading_failed_view_, &QLabel::linkActivated, this, &FileBrowserDialog::onRefresh);
}

void FileBrowserDialog::createFileTable()
{
    loading_view_ = new LoadingView;
    table_view_ = new FileTableView(this);
    table_model_ = new FileTableModel(this);
    table_view_->setModel(table_model_);
    // Widths can be set only after setModel, since the header has no columns before that. The
    // three take 260 + 165 + 95 = 520 of the window's initial 720 pixels.
    table_view_->setColumnWidth(0, 260);
    table_view_->setColumnWidth(1, 165);
    table_view_->setColumnWidth(2, 95);
}

void FileBrowserDialog::createSearchView()
{
    search_view_ = new FileBrowserSearchView(this);
    search_view_->setObjectName("searchResult");
    search_model_ = new FileBrowserSearchModel(this);
    search_view_->setModel(search_model_);
    search_view_->setColumnWidth(0, 265);
    search_view_->setColumnWidth(1, 165);
    search_view_->setColumnWidth(2, 95);
    // Has to be read before setItemDelegate, after which the view returns the new one. The view
    // does not delete a delegate it is made to give up, so that is done below.
    QAbstractItemDelegate *old_delegate = search_view_->itemDelegate();
    search_delegate_ = new FileBrowserSearchItemDelegate(search_view_);
    search_view_->setItemDelegate(search_delegate_);
    delete old_delegate;
}

void FileBrowserDialog::init()
{
    enterPath(current_path_);
}

// accept() and reject() both end here, and closing the window goes through reject(). Listeners
// therefore hear aboutToClose while the dialog is still intact and not yet hidden.
void FileBrowserDialog::done(int r)
{
    Q_EMIT aboutToClose();
    QDialog::done(r);
}

FileSearchRequest *FileBrowserDialog::searchRequest() const
{
    // Stays set after the request has answered, until the next search replaces it.
    return search_request_;
}

FileBrowserDialog::Page FileBrowserDialog::currentPage() const
{
    return Page(stack_->currentIndex());
}

// The stack emits currentChanged only when the index really changes. Callers that may show the
// page already on show and need a fresh count call updateFileCount themselves.
void FileBrowserDialog::showPage(Page page)
{
    stack_->setCurrentIndex(page);
}

// Makes the path current, starts its listing and rebuilds the path buttons. It leaves the history
// alone: callers must record the old current_path_ before the call, because it is overwritten at
// once.
void FileBrowserDialog::enterPath(const QString &path)
{
    current_path_ = path;
    fetchDirents(false);

    // "/docs/a/" splits into "", "docs", "a", "" and loses the last part, so paths with and
    // without a trailing slash give the same buttons.
    current_lpath_ = current_path_.split('/');
    if (current_lpath_.size() > 1 && current_lpath_.last().isEmpty())
        current_lpath_.removeLast();

    // The tool bar keeps an action for each widget it holds: it goes with
    // the widget, or the bar would fill with empty actions.
    auto drop = [this](QWidget *widget) {
        for (QAction *action : toolbar_->actions()) {
            if (toolbar_->widgetForAction(action) == widget) {
                toolbar_->removeAction(action);
                delete action;
                return;
            }
        }
        // Reached only for a widget the bar has no action for. Otherwise deleting the action has
        // already deleted the widget, which the action created by addWidget owns.
        delete widget;
    };
    // A copy of the list, because removeButton changes the group during the loop.
    const QList<QAbstractButton *> buttons = path_navigator_->buttons();
    for (QAbstractButton *button : buttons) {
        path_navigator_->removeButton(button);
        drop(button);
    }
    for (QWidget *label : std::as_const(path_labels_))
        drop(label);
    // The labels are gone by now, so the pointers must not stay for the next call to drop.
    path_labels_.clear();

    const bool at_root = current_path_ == "/";
    gohome_action_->setEnabled(!at_root);
    auto label = [this](const QString &text) {
        auto *l = new QLabel(text);
        // Folder and library names come from the server; as plain text, a name like "<b>x</b>"
        // shows as written instead of being taken for markup.
        l->setTextFormat(Qt::PlainText);
        path_labels_.append(l);
        toolbar_->addWidget(l);
        return l;
    };
    auto button = [this](const QString &text, int id) {
        auto *b = new QPushButton(buttonText(text));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        path_navigator_->addButton(b, id);
        toolbar_->addWidget(b);
        return b;
    };
    // At the root there is nowhere further up to go, so the library name is a label and not a
    // button.
    if (at_root) {
        label(repo_.name);
        return;
    }
    // Id 0 makes the loop in onNavigatorClick run zero times, which leaves "/".
    button(repo_.name, 0)->setObjectName("homeButton");
    // Starts at 1 to skip the empty part before the first slash. For "/docs/a" this adds a
    // separator, a button "docs" with id 1, a separator and a label "a": the last part is the
    // folder already shown, so it is not clickable.
    for (int i = 1; i < current_lpath_.size(); ++i) {
        // Made through label() so that the separator, too, is in path_labels_ and goes away at the
        // next rebuild.
        QLabel *separator = label(QString());
        separator->setPixmap(QIcon(":/images/filebrowser/path-separator.png").pixmap(10, 10));
        if (i == current_lpath_.size() - 1)
            label(current_lpath_[i]);
        else
            button(current_lpath_[i], i);
    }
}

// Checks for the password first, then tries the cache, then asks the server. With force_refresh
// the cache is passed over.
void FileBrowserDialog::fetchDirents(bool force_refresh)
{
    // The mark is set while a prompt is waiting or open, so that further calls in the meantime do
    // not queue a second one.
    if (!password_prompt_mark_ && repo_.encrypted && !data_mgr_->isRepoPasswordSet(repo_.id)) {
        // Asked from the event loop, not from the caller's frame: the
        // window may be closed and deleted in the prompt's own loop, and
        // none of the callers (navigation, the manager, a double click)
        // could survive that.
        password_prompt_mark_ = true;
        showPage(LOADING_VIEW);
        // With this as the context object, the call is dropped if the window is destroyed before
        // the event loop gets to it.
        QTimer::singleShot(0, this, [this, force_refresh] { askListingPassword(force_refresh); });
        return;
    }

    if (!force_refresh) {
        QList<NimbDirent> dirents;
        // A hit also fills in the read-only flag of the folder, so the table can be shown at once
        // without a server round trip.
        if (data_mgr_->getDirents(repo_.id, current_path_, &dirents, &current_readonly_)) {
            updateTable(dirents);
            return;
        }
    }

    // Navigation and upload stay off while the listing is under way; updateTable restores them
    // from the histories, the path and the read-only flag. The refresh button is left on, so the
    // user can ask again.
    forward_button_->setEnabled(false);
    backward_button_->setEnabled(false);
    upload_button_->setEnabled(false);
    gohome_action_->setEnabled(false);
    showPage(LOADING_VIEW);
    // The answer arrives as a signal in onGetDirentsSuccess or onGetDirentsFailed, with the path
    // to tell which folder it is for.
    data_mgr_->getDirentsFromServer(repo_.id, current_path_);
}

void FileBrowserDialog::askListingPassword(bool force_refresh)
{
    // Another window may have been given the password meanwhile.
    if (data_mgr_->isRepoPasswordSet(repo_.id)) {
        // Cleared so that a later fetch can prompt again if the password is no longer set by then.
        password_prompt_mark_ = false;
        fetchDirents(force_refresh);
        return;
    }
    // Turns null if the window is deleted while the prompt runs its own event loop. After run() no
    // member may be touched before this has been checked.
    const QPointer<FileBrowserDialog> self(this);
    ModalDialog<SetRepoPasswordDialog> dialog(repo_, this);
    // The order matters: run() returns first, then the checks see whether the window and the
    // prompt still exist.
    const bool accepted = dialog.run() == QDialog::Accepted && self && dialog;
    if (!self)
        return;
    if (!accepted) {
        // Without the password there is nothing to list, so the window closes. The mark stays set,
        // which keeps a fetch arriving now from queueing another prompt.
        reject();
        return;
    }
    password_prompt_mark_ = false;
    // Must come before fetchDirents. With the mark just cleared, a library still without a
    // password would lead straight back to the prompt.
    data_mgr_->setRepoPasswordSet(repo_.id, dialog->password());
    fetchDirents(force_refresh);
}

bool FileBrowserDialog::isCurrentFolder(const QString &path) const
{
    // Paths built by onNavigatorClick end in "/" and others may not, so "/docs/" and "/docs" have
    // to count as the same folder.
    return folderKey(path) == folderKey(current_path_);
}

void FileBrowserDialog::onGetDirentsSuccess(bool current_readonly, const QList<NimbDirent> &dirents,
                                            const QString &path)
{
    // The user may have moved on while the server was answering; a late listing must not replace
    // the rows or the read-only flag of the folder now shown.
    if (!isCurrentFolder(path))
        return;
    current_readonly_ = current_readonly;
    updateTable(dirents);
}

void FileBrowserDialog::onGetDirentsFailed(const ApiError &error, const QString &path)
{
    if (!isCurrentFolder(path))
        return;
    // 401 means the server no longer accepts the login, so retrying would not help and the
    // logged-out page appears. Any other code, such as 500, leads to the page with the retry link.
    showPage(error.httpErrorCode() == 401 ? LOGOUT_VIEW : LOADING_FAILED_VIEW);
}

// The common end of a cached and a fetched listing. current_path_ and current_readonly_ must
// already belong to these entries, since the buttons and the cache paths are worked out from them.
void FileBrowserDialog::updateTable(const QList<NimbDirent> &dirents)
{
    table_model_->setDirents(dirents);
    showPage(TABLE_VIEW);
    forward_button_->setEnabled(!forward_history_.isEmpty());
    backward_button_->setEnabled(!backward_history_.isEmpty());
    if (!current_readonly_)
        upload_button_->setEnabled(true);
    gohome_action_->setEnabled(current_path_ != "/");
    // Covers a reload with the table already on show, where showPage changes no index and so emits
    // nothing.
    updateFileCount();
    setUnlockedFilesWritable(dirents);
}

// Gives the owner write permission back on cached copies of files that are not locked. Copies of
// locked files keep the mode they have.
void FileBrowserDialog::setUnlockedFilesWritable(const QList<NimbDirent> &dirents)
{
    // Most folders have no cached copy at all: one look at the cache folder
    // spares a look per entry. Plain system calls: a folder lists thousands.
    struct stat st;
    const QString folder = DataManager::getLocalCacheFilePath(repo_.id, current_path_);
    if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &st) != 0 ||
        !S_ISDIR(st.st_mode))
        return;
    for (const NimbDirent &dirent : dirents) {
        if (dirent.is_locked)
            continue;
        const QString local =
            DataManager::getLocalCacheFilePath(repo_.id, ::pathJoin(current_path_, dirent.name));
        if (local.isEmpty())
            continue;
        // A link could point anywhere; only a copy this client wrote is ours
        // to change.
        const QByteArray path = QFile::encodeName(local);
        // Skips an entry with no cached copy, one that is not a regular file, and one the owner
        // can already write. lstat looks at a link itself, not at its target. A copy with mode
        // 0444 goes on to chmod and becomes 0644; one with 0644 is left alone.
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR))
            continue;
        ::chmod(path.constData(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    }
}

void FileBrowserDialog::updateFileCount()
{
    const QAbstractItemModel *model = nullptr;
    if (currentPage() == TABLE_VIEW)
        model = table_model_;
    else if (currentPage() == SEARCH_VIEW)
        model = search_model_;
    // The loading, failed and logged-out pages list nothing: they count 0,
    // never the rows of a listing no longer shown.
    const int n = model ? model->rowCount() : 0;
    // One item has its own text because "%n items" without a plural translation would read "1
    // items". Zero takes the general form, "0 items".
    details_label_->setText(n == 1 ? tr("1 item") : tr("%n items", "", n));
}

void FileBrowserDialog::onRefresh()
{
    // Asks the application's current account, not the account_ this window was opened with, so a
    // logout elsewhere is noticed here.
    if (!nimbApplet->accountManager()->currentAccount().isValid()) {
        showPage(LOGOUT_VIEW);
        return;
    }
    // The search field decides what is refreshed: the folder from the server if it is empty,
    // otherwise the search.
    if (filter_text_->text().isEmpty())
        fetchDirents(true);
    else
        doRealSearch();
}

void FileBrowserDialog::onAccountInfoUpdated()
{
    fetchDirents(true);
}

void FileBrowserDialog::onFileAutoUpdated(const QString &repo_id, const QString &path)
{
    // The path is not compared with the folder on show: any updated file of this library reloads
    // the current listing.
    Q_UNUSED(path);
    if (repo_id == repo_.id)
        fetchDirents(true);
}

void FileBrowserDialog::onDirentClicked(const NimbDirent &dirent)
{
    if (dirent.type == NimbDirent::File)
        onFileClicked(dirent);
    else
        onDirClicked(dirent);
}

void FileBrowserDialog::onDirClicked(const NimbDirent &dirent)
{
    // Recorded before enterPath overwrites current_path_. Opening a folder starts a new branch, so
    // the forward entries no longer apply. Opening "docs" from "/" leaves "/" in the backward
    // history and nothing in the forward one.
    backward_history_.append(current_path_);
    forward_history_.clear();
    enterPath(::pathJoin(current_path_, dirent.name));
}

void FileBrowserDialog::goBackward()
{
    // takeLast must not be called on an empty list.
    if (backward_history_.isEmpty())
        return;
    filter_text_->clear();
    // With "/" and "/docs" behind and "/docs/a" on show, this takes "/docs", leaves "/" behind and
    // puts "/docs/a" into the forward history.
    const QString path = backward_history_.takeLast();
    forward_history_.append(current_path_);
    enterPath(path);
}

void FileBrowserDialog::goForward()
{
    if (forward_history_.isEmpty())
        return;
    // Navigation leaves the search: with the text gone, a search answer still on its way fails the
    // length test in onSearchSuccess.
    filter_text_->clear();
    const QString path = forward_history_.takeLast();
    backward_history_.append(current_path_);
    enterPath(path);
}

void FileBrowserDialog::goHome()
{
    // Going home from the root would only add a useless step to the history.
    if (current_path_ == "/")
        return;
    filter_text_->clear();
    backward_history_.append(current_path_);
    forward_history_.clear();
    enterPath("/");
}

void FileBrowserDialog::onNavigatorClick(int id)
{
    filter_text_->clear();
    QString path = "/";
    // For "/docs/a/b", id 2 gives "/docs/a/" and id 0 gives "/". The path has to be complete
    // before enterPath, which rebuilds current_lpath_.
    for (int i = 1; i <= id && i < current_lpath_.size(); ++i)
        path += current_lpath_[i] + "/";
    backward_history_.append(current_path_);
    forward_history_.clear();
    enterPath(path);
}

void FileBrowserDialog::doSearch(const QString &keyword)
{
    // A search needs at least three characters. start() on a running timer begins the wait anew,
    // which is what delays the request until typing pauses.
    if (keyword.size() > 2) {
        search_timer_->start();
        return;
    }
    // Two characters or fewer end the search: a pending one is cancelled and the table returns
    // with the rows its model still holds.
    search_timer_->stop();
    showPage(TABLE_VIEW);
    updateFileCount();
}

void FileBrowserDialog::doRealSearch()
{
    // Repeats the length test of doSearch because the end of an edit and onRefresh come here
    // directly.
    if (!account_.isValid() || filter_text_->text().size() < 3)
        return;
    // An older request may still answer before the event loop deletes it. The handlers compare
    // sender() with search_request_ and ignore it.
    if (search_request_)
        search_request_->deleteLater();
    search_request_ = nullptr;
    search_timer_->stop();
    showPage(LOADING_VIEW);
    search_request_ =
        new FileSearchRequest(account_, filter_text_->text(), 1, kSearchPerPage, repo_.id);
    connect(search_request_, &FileSearchRequest::success, this,
            &FileBrowserDialog::onSearchSuccess);
    connect(search_request_, &FileSearchRequest::failed, this, &FileBrowserDialog::onSearchFailed);
    search_request_->send();
}

void FileBrowserDialog::onSearchSuccess(const std::vector<FileSearchResult> &results,
                                        bool is_loading_more, bool has_more)
{
    Q_UNUSED(is_loading_more);
    Q_UNUSED(has_more);
    // Drops the answer of a replaced request, and one that arrives after the text was shortened
    // and doSearch has gone back to the table. sender() is set only during a signal, so this slot
    // does nothing when called directly.
    if (filter_text_->text().size() <= 2 || sender() != search_request_)
        return;
    search_model_->setSearchResult(results);
    showPage(SEARCH_VIEW);
    updateFileCount();
}

void FileBrowserDialog::onSearchFailed(const ApiError &error)
{
    Q_UNUSED(error);
    if (filter_text_->text().size() <= 2 || sender() != search_request_)
        return;
    // The retry link on this page repeats the search, since onRefresh finds the text still in the
    // field.
    showPage(LOADING_FAILED_VIEW);
}

void FileBrowserDialog::uploadFileOrMkdir()
{
    // Opens at the button's right edge, overlapping it by 2 pixels, at half its height. exec()
    // returns once the menu has closed.
    upload_menu_->exec(upload_button_->mapToGlobal(
        QPoint(upload_button_->width() - 2, upload_button_->height() / 2)));
}

void FileBrowserDialog::fixUploadButtonHighlightStyle()
{
    fixUploadButtonStyle(true);
}

void FileBrowserDialog::fixUploadButtonNonHighlightStyle()
{
    fixUploadButtonStyle(false);
}

void FileBrowserDialog::fixUploadButtonStyle(bool highlight)
{
    // Padding and left margin add up to 15 pixels in both looks (3 + 12 and 0 + 15), so the icon
    // does not move when the background appears.
    upload_button_->setStyleSheet(
        highlight ? "FileBrowserDialog QToolButton#uploadButton {background: #DFDFDF; "
                    "padding: 3px;margin-left: 12px; border-radius: 2px;}"
                  : "FileBrowserDialog QToolButton#uploadButton {background: #F5F5F7; "
                    "padding: 0px;margin-left: 15px;}");
}

bool FileBrowserDialog::eventFilter(QObject *obj, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (obj == upload_button_ && (type == QEvent::Enter || type == QEvent::Leave)) {
        fixUploadButtonStyle(type == QEvent::Enter);
        // The event stops here, so the button's own enter and leave handling does not run.
        return true;
    }
    if (obj == refresh_button_ && (type == QEvent::Enter || type == QEvent::Leave)) {
        // The mirror image of the upload button: padding and right margin are 3 + 12 or 0 + 15,
        // which keeps the icon in place.
        refresh_button_->setStyleSheet(
            type == QEvent::Enter
                ? "FileBrowserDialog QToolButton#refreshButton {background: #DFDFDF; padding: "
                  "3px;margin-right: 12px; border-radius: 2px;}"
                : "FileBrowserDialog QToolButton#refreshButton {background: #F5F5F7; padding: "
                  "0px;margin-right: 15px;}");
        return true;
    }
    // Files can be dropped only while a folder is listed; on the other pages, search results
    // included, these events take the default route.
    if (obj == stack_ && currentPage() == TABLE_VIEW)
        return handleDragDropEvent(obj, event);
    return QDialog::eventFilter(obj, event);
}

bool FileBrowserDialog::handleDragDropEvent(QObject *obj, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::Drop)
        return QDialog::eventFilter(obj, event);
    // Valid for both types let through above, as QDragEnterEvent derives from QDropEvent.
    auto *drop = static_cast<QDropEvent *>(event);
    // Rows dragged within the application are the table's business.
    if (drop->source())
        return false;
    if (type == QEvent::DragEnter) {
        // Set before accept(), which keeps the chosen action, so the source is told the files are
        // copied even if it proposed a move.
        drop->setDropAction(Qt::CopyAction);
        // Without a list of URLs the drag is not accepted, and Qt then delivers no drop for it.
        if (drop->mimeData()->hasFormat("text/uri-list"))
            drop->accept();
        return true;
    }
    const QList<QUrl> urls = drop->mimeData()->urls();
    if (urls.isEmpty())
        return false;
    QList<QString> paths;
    for (const QUrl &url : urls) {
        // Empty for a URL that is not a local file, such as a web link, which is therefore left
        // out.
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            paths.append(path);
    }
    drop->accept();
    // Tests the flag of the folder on show, not that of the library. The drop is accepted either
    // way, and the user gets a warning instead of an upload.
    if (current_readonly_)
        nimbApplet->warningBox(tr("You do not have permission to upload to this folder"), this);
    else
        uploadOrUpdateMutipleFile(paths);
    return true;
}

// The paste clipboard; the commands that read it are with the file actions.
bool FileBrowserDialog::hasFilesToBePasted()
{
    // The names alone decide; the other clipboard values mean nothing while this map is empty.
    return !file_names_to_be_pasted_.isEmpty();
}

// A copy or cut in any window replaces what every window would paste.
void FileBrowserDialog::setFilesToBePasted(bool is_copy, const QMap<QString, int> &names)
{
    is_copyed_when_pasted_ = is_copy;
    // The source folder, library and account are stored with the names because this window may
    // move to another folder or close before the paste, and the paste may happen in a window for
    // another library or account.
    dir_path_to_be_pasted_from_ = current_path_;
    file_names_to_be_pasted_ = names;
    repo_id_to_be_pasted_from_ = repo_.id;
    account_to_be_pasted_from_ = account_;
}
