/*
 * Ties the account strip, the tabs, the drop area and the footer to the state of the current
 * account. An account change goes through onAccountChanged(), which resets the brand, rebuilds the
 * optional tabs, reloads the pages and then brings the drop area and the storage bar into line.
 * Tab switches, account details, server status and fetched logos each have a smaller slot that
 * updates its own part. Transfer rates are polled by a timer that showEvent() starts and
 * hideEvent() stops. Folders to sync come from the chooser or from a drop caught in eventFilter(),
 * and both end in showCreateRepoDialog().
 */
#include "cloud-view.h"

#include "account-manager.h"
#include "account.h"
#include "customization-service.h"
#include "daemon-manager.h"
#include "dialogs/create-repo-dialog.h"
#include "dialogs/server-status-dialog.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-status-service.h"
#include "utils/icon-font.h"
#include "utils/text-utils.h"
#include "views/account-view.h"
#include "views/main-window.h"
#include "views/nimbrel-tab-widget.h"
#include "views/activities-tab.h"
#include "views/repos-tab.h"

#include "views/search-tab.h"
#include "views/starred-files-tab.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPixmap>
#include <QResizeEvent>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace
{

// The period of the rate timer; each tick may put two calls to the daemon, so a shorter value
// means more traffic to it.
const int kRefreshStatusBarIntervalMs = 1000;

const QString kDropBorderNormal = "#E4E4E4";
const QString kDropBorderHighlighted = "#0000EE";

// One dragged object that is a local folder: the only thing the drop area
// takes.
bool isOneLocalFolder(const QMimeData *data)
{
    if (!data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    // Two folders dragged together or a web link stop here. A single local file gets past this
    // line and is turned down by isDir() below.
    if (urls.size() != 1 || urls.first().scheme() != "file")
        return false;
    return QFileInfo(urls.first().toLocalFile()).isDir();
}

} // namespace

CloudView::CloudView(QWidget *parent) : QWidget(parent)
{
    // setupUi() creates the form's widgets and the top layout, so it has to run before anything
    // below touches them.
    setupUi(this);
    layout()->setContentsMargins(1, 0, 1, 0);

    setupLogoAndBrand();
    mMinimizeBtn->setText("");
    mMinimizeBtn->setToolTip(tr("Minimize"));
    mMinimizeBtn->setIcon(awesome->icon(0xF068, QColor("#808081")));
    mCloseBtn->setText("");
    mCloseBtn->setToolTip(tr("Close"));
    mCloseBtn->setIcon(awesome->icon(0xF00D, QColor("#808081")));
    connect(mMinimizeBtn, &QPushButton::clicked, this, &CloudView::onMinimizeBtnClicked);
    connect(mCloseBtn, &QPushButton::clicked, this, &CloudView::onCloseBtnClicked);
    mHeader->installEventFilter(this);

    account_view_ = new AccountView;
    connect(account_view_, &AccountView::refresh, this, &CloudView::onRefreshClicked);
    connect(account_view_, &AccountView::sortOrderUpdated, this, &CloudView::onSortOrderUpdated);
    createTabs();

    mDropArea->setAcceptDrops(true);
    mDropArea->installEventFilter(this);
    connect(mSelectFolderBtn, &QPushButton::clicked, this, &CloudView::chooseFolderToSync);

    mServerStatusBtn->setIconSize(QSize(10, 10));
    connect(mServerStatusBtn, &QToolButton::clicked, this, &CloudView::showServerStatusDialog);
    mDownloadRateArrow->setPixmap(QIcon(":/images/main-panel/download.png").pixmap(10, 10));
    mDownloadRateArrow->setAlignment(Qt::AlignVCenter);
    mUploadRateArrow->setPixmap(QIcon(":/images/main-panel/upload.png").pixmap(10, 10));
    mUploadRateArrow->setAlignment(Qt::AlignVCenter);
    mDownloadRate->setText(readableRate(0));
    mDownloadRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mDownloadRate->setToolTip(tr("current download rate"));
    mUploadRate->setText(readableRate(0));
    mUploadRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mUploadRate->setToolTip(tr("current upload rate"));
    mStorageUsage->reset();
    mStorageUsage->setAlignment(Qt::AlignVCenter);

    // The cast relies on the form's top layout being a QVBoxLayout. Positions 1 and 2 put the
    // account strip and the tabs right after the layout's first item.
    auto *box = static_cast<QVBoxLayout *>(layout());
    box->insertWidget(1, account_view_);
    box->insertWidget(2, tabs_);

    // The timer is only wired here; it starts when the view is first shown.
    connect(&refresh_status_bar_timer_, &QTimer::timeout, this, &CloudView::refreshStatusBar);

    AccountManager *accounts = nimbApplet->accountManager();
    connect(accounts, &AccountManager::accountsChanged, this, &CloudView::onAccountChanged);
    connect(accounts, &AccountManager::accountInfoUpdated, this, &CloudView::onAccountInfoUpdated);

    // The window keeps the platform's own frame, so the header's logo and
    // buttons are never needed.
    mHeader->hide();

    connect(ServerStatusService::instance(), &ServerStatusService::serverStatusChanged, this,
            &CloudView::refreshServerStatus);
    connect(CustomizationService::instance(), &CustomizationService::serverLogoFetched, this,
            &CloudView::onServerLogoFetched);

    // The window that holds this view is still being built: the first
    // account set-up (which may re-title it) waits for the event loop.
    QTimer::singleShot(0, this, &CloudView::onAccountChanged);
}

CloudView::~CloudView()
{
    // A tab page that was never put into the tab widget has no parent.
    for (QWidget *page :
         {static_cast<QWidget *>(activities_tab_), static_cast<QWidget *>(search_tab_)}) {
        if (!page->parent())
            delete page;
    }
}

// Builds all four pages but adds only the first two. The activities and search pages stay without
// a parent until showProperTabs() adds them, which is why the destructor checks their parent.
void CloudView::createTabs()
{
    tabs_ = new NimbrelTabWidget;
    const QString base = ":/images/tabs/";
    const QString highlighted = ":/images/tabs/highlighted/";

    repos_tab_ = new ReposTab;
    tabs_->addTab(repos_tab_, tr("Libraries"), base + "library-normal.png",
                  highlighted + "library-orange.png");
    starred_files_tab_ = new StarredFilesTab;
    tabs_->addTab(starred_files_tab_, tr("Starred"), base + "star-normal.png",
                  highlighted + "star-orange.png");
    activities_tab_ = new ActivitiesTab;
    search_tab_ = new SearchTab;

    connect(tabs_, &NimbrelTabWidget::currentTabChanged, this, &CloudView::onTabChanged);
    showProperTabs();
}

// Takes the optional tabs out and adds back those the current server offers, so it can run on
// every account change. The pages themselves are kept, not rebuilt.
void CloudView::showProperTabs()
{
    if (tabs_->count() >= 3) {
        // Removal goes from the higher index down: taking out tab 2 first would move the search
        // page from 3 to 2.
        tabs_->removeTab(3, search_tab_);
        tabs_->removeTab(2, activities_tab_);
    }
    const ServerInfo info = nimbApplet->accountManager()->currentAccount().serverInfo;
    if (info.proEdition) {
        tabs_->addTab(activities_tab_, tr("Activities"), ":/images/tabs/history-normal.png",
                      ":/images/tabs/highlighted/history-orange.png");
        // Search is nested under the professional edition test, so a server that reports file
        // search without that edition gets no search tab. It also means search can only follow
        // activities, which onRefreshClicked() counts on.
        if (info.fileSearch)
            tabs_->addTab(search_tab_, tr("Search"), ":/images/tabs/search-normal.png",
                          ":/images/tabs/highlighted/search-orange.png");
    }
    // The number of tabs may have changed, so the view's width is shared out again, as it is after
    // a resize.
    tabs_->adjustTabsWidth(width());
}

void CloudView::setupLogoAndBrand()
{
    mLogo->setText("");
    mLogo->setToolTip(getBrand());
    mLogo->setPixmap(QPixmap(":/images/nimbrel-24.png"));
    // A server's custom brand takes this place: never markup.
    mBrand->setTextFormat(Qt::PlainText);
    mBrand->setText(getBrand());
    mBrand->setToolTip(getBrand());
}

// Also runs once from the event loop after construction, so the first account is set up by the
// same path as a later switch.
void CloudView::onAccountChanged()
{
    // The default name and logo go back first, so a server without its own brand does not keep the
    // previous server's in the header; the custom values below then overwrite them.
    setupLogoAndBrand();

    const Account account = nimbApplet->accountManager()->currentAccount();
    if (account.isValid() && account.serverInfo.proEdition) {
        const QString &brand = account.serverInfo.customBrand;
        if (!brand.isEmpty()) {
            mBrand->setText(brand);
            mBrand->setToolTip(brand);
            mLogo->setToolTip(brand);
            // A later account without a brand of its own keeps this title.
            if (MainWindow *window = nimbApplet->mainWindow())
                window->setWindowTitle(brand);
        }
        if (!account.serverInfo.customLogo.isEmpty())
            mLogo->setPixmap(CustomizationService::instance()->getServerLogo(account));
    }

    showProperTabs();

    repos_tab_->refresh();
    starred_files_tab_->refresh();
    if (account.serverInfo.proEdition)
        activities_tab_->refresh();
    search_tab_->reset();

    account_view_->onAccountChanged();
    // Called directly because the new account may leave the current index unchanged, and the drop
    // area depends on the account as well as on the tab.
    onTabChanged(tabs_->currentIndex());
    updateStorageUsage(account);
}

// The drop area is shown on the libraries tab alone, and there only if an account exists and its
// server has not disabled syncing with arbitrary folders. In the other cases it is hidden and the
// footer draws its own top border instead.
void CloudView::onTabChanged(int index)
{
    AccountManager *accounts = nimbApplet->accountManager();
    if (accounts->hasAccount() && index == 0 &&
        !accounts->accounts().front().serverInfo.disableSyncWithAnyFolder) {
        mDropArea->show();
        mFooter->setStyleSheet("");
    } else {
        mDropArea->hide();
        mFooter->setStyleSheet("QFrame#mFooter { border-top: 1px solid #DCDCDE; }");
    }
}

void CloudView::onRefreshClicked()
{
    // The indices follow the order in which createTabs() and showProperTabs() add the pages, so a
    // change of order there has to be repeated here.
    switch (tabs_->currentIndex()) {
    case 0:
        repos_tab_->refresh();
        break;
    case 1:
        starred_files_tab_->refresh();
        break;
    case 2:
        activities_tab_->refresh();
        break;
    case 3:
        search_tab_->refresh();
        break;
    default:
        break;
    }
}

// Reloads the libraries page alone; the other tabs are not touched by a new sort order.
void CloudView::onSortOrderUpdated()
{
    repos_tab_->refresh();
}

void CloudView::onMinimizeBtnClicked()
{
    if (MainWindow *window = nimbApplet->mainWindow())
        window->showMinimized();
}

void CloudView::onCloseBtnClicked()
{
    if (MainWindow *window = nimbApplet->mainWindow())
        window->hide();
}

void CloudView::chooseFolderToSync()
{
    // Empty too when the chooser went with this view.
    const QString path = chooseFolder(this, tr("Please Choose a folder to sync"), QDir::homePath());
    if (!path.isEmpty())
        showCreateRepoDialog(path);
}

void CloudView::showCreateRepoDialog(const QString &path)
{
    AccountManager *accounts = nimbApplet->accountManager();
    if (!accounts->hasAccount())
        return;
    // The dialog is shown without blocking and deletes itself on closing, so it has to live on the
    // heap; nothing here may use the pointer later.
    auto *dialog = new CreateRepoDialog(accounts->accounts().front(), path, repos_tab_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void CloudView::showServerStatusDialog()
{
    ServerStatusDialog dialog(this);
    runModal(&dialog);
}

void CloudView::setDropAreaBorder(const QString &color)
{
    mDropInner->setStyleSheet(QString("QFrame#mDropInner {border: 1.5px dashed %1;}").arg(color));
}

// Handles drags over mDropArea on its behalf. Events of the header, which is filtered too, and
// other kinds of event pass on unhandled, while true marks a drag event as dealt with, so the drop
// area does not see it.
bool CloudView::eventFilter(QObject *obj, QEvent *event)
{
    if (obj != mDropArea)
        return QObject::eventFilter(obj, event);

    switch (event->type()) {
    case QEvent::DragEnter: {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        // An unsuitable drag is left unaccepted and the border stays normal, so Qt delivers no
        // drop for it.
        if (isOneLocalFolder(enter->mimeData())) {
            setDropAreaBorder(kDropBorderHighlighted);
            enter->acceptProposedAction();
        }
        return true;
    }
    case QEvent::DragLeave:
        setDropAreaBorder(kDropBorderNormal);
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        // Taking the first URL is enough, because drag enter accepted exactly one. An empty list
        // yields an empty path instead of calling first() on nothing.
        const QString path = urls.isEmpty() ? QString() : urls.first().toLocalFile();
        // The action is forced to a copy because a source that is told its data was moved may
        // delete the original folder.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // A drop is not followed by a drag leave, so the highlight has to be taken back here as
        // well.
        setDropAreaBorder(kDropBorderNormal);
        showCreateRepoDialog(path);
        return true;
    }
    default:
        return QObject::eventFilter(obj, event);
    }
}

CloudView::StorageBar CloudView::storageBarRange(qint64 used, qint64 total)
{
    // A thousandth of each keeps the bar's steps at kilobytes, and the
    // minimum keeps an empty account's bar visibly filled. Both stay 64-bit
    // until they are scaled into the int the bar takes: a total above about
    // 2 TB would overflow it, and a value above the maximum (an account over
    // its quota) would be ignored by the bar, which would keep its old one.
    const qint64 maximum = total / 1000;
    // The minimum is 3 % of the maximum; dividing first for huge totals keeps 3 * total from
    // overflowing. With a total of 1,000,000,000 bytes the maximum is 1,000,000 and the minimum
    // 30,000, so 10,000,000 used bytes, which scale to 10,000, are drawn as 30,000.
    const qint64 minimum = total > LLONG_MAX / 3 ? total / 100000 * 3 : 3 * total / 100000;
    // Negative use counts as zero, then the minimum is applied, and the maximum last, so the
    // result cannot pass the end of the bar.
    const qint64 value = std::min(std::max(std::max(used, qint64(0)) / 1000, minimum), maximum);
    // The scale is 1 as long as the maximum is below INT_MAX. For 4,000,000,000,000 bytes the
    // maximum is 4,000,000,000 and the scale 2, giving a bar of 2,000,000,000; 1,000,000,000,000
    // used bytes then give 500,000,000, still a quarter.
    const qint64 scale = maximum / INT_MAX + 1;
    return StorageBar{int(maximum / scale), int(value / scale)};
}

void CloudView::updateStorageUsage(const Account &account)
{
    if (!account.isValid()) {
        mStorageUsage->hide();
        return;
    }
    mStorageUsage->show();
    const qint64 total = account.accountInfo.totalStorage;
    const qint64 used = account.accountInfo.usedStorage;
    // A total of zero or less gives no meaningful share. Hiding the bar also keeps such a total
    // away from storageBarRange(), which needs a positive one, and from the division for the
    // percentage.
    if (total <= 0) {
        mStorageUsage->hide();
        mStorageUsage->setToolTip("");
    } else {
        const StorageBar bar = storageBarRange(used, total);
        mStorageUsage->setMaximum(bar.maximum);
        mStorageUsage->setValue(bar.value);
        mStorageUsage->setVisible(true);
        const QString text = readableFileSize(used) + "/" + readableFileSize(total);
        mStorageUsage->setFormat(text);
        mStorageUsage->setToolTip(text);
        // The product is formed in floating point, so large byte counts do not overflow, and the
        // result is cut rather than rounded: 799 of 1000 gives 79 and stays orange, 800 gives 80
        // and turns red.
        const int percent = int(used * 100.0 / total);
        const char *color = percent >= 80 ? "#FF2A2A" : percent >= 50 ? "#FF9A2A" : "#92C87A";
        mStorageUsage->setStyleSheet(
            QString("QProgressBar::chunk {background-color: %1; width: 3px;}").arg(color));
    }
    // The usage is read from the tooltip only: the bar is too small for text.
    mStorageUsage->setTextVisible(false);
}

QString CloudView::readableRate(qint64 bytes_per_second)
{
    // Whole numbers are cut, not rounded: 1536 bytes give "1 kB/s". From 1,048,576 bytes on the
    // megabyte form applies, starting at "1.0 MB/s".
    const double k = bytes_per_second / 1024.0;
    if (k < 1024)
        return QString("%1 %2").arg(int(k)).arg("kB/s");
    const double m = k / 1024;
    const QString number = m < 10 ? QString::number(m, 'f', 1) : QString::number(int(m));
    return QString("%1 %2").arg(number, "MB/s");
}

void CloudView::refreshStatusBar()
{
    MainWindow *window = nimbApplet->mainWindow();
    // A hidden window has no use for the rates, so the daemon is not asked; the previous texts
    // stay.
    if (!window || !window->isVisible())
        return;
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    if (!rpc)
        return;
    int up = 0;
    int down = 0;
    // Both or neither: a label never shows a rate from another moment. A
    // daemon that does not answer leaves both.
    const std::optional<bool> read = nimbApplet->daemonManager()->backgroundCall(
        [&] { return rpc->getUploadRate(&up) == 0 && rpc->getDownloadRate(&down) == 0; });
    // An empty result and a failed read are treated alike. Because the reads are joined by &&, a
    // failed upload read also skips the download read.
    if (!read.value_or(false))
        return;
    mUploadRate->setText(readableRate(up));
    mDownloadRate->setText(readableRate(down));
}

void CloudView::refreshServerStatus()
{
    ServerStatusService *service = ServerStatusService::instance();
    QString tip;
    if (service->allServersConnected())
        tip = tr("all servers connected");
    else if (service->allServersDisconnected())
        tip = tr("no server connected");
    else
        tip = tr("some servers not connected");

    // The button appears only when something is wrong: it is hidden while all servers are
    // connected and otherwise carries the error icon. The tooltip tells a partial outage from a
    // complete one.
    if (service->allServersConnected()) {
        mServerStatusBtn->hide();
    } else {
        mServerStatusBtn->setIcon(QIcon(":/images/main-panel/network-error.png"));
        mServerStatusBtn->show();
    }
    mServerStatusBtn->setToolTip(tip);
}

void CloudView::onServerLogoFetched(const QUrl &url)
{
    const Account account = nimbApplet->accountManager()->currentAccount();
    // A logo on its own address counts as well as one on the server.
    if (account.isValid() &&
        (url.host() == account.serverUrl.host() || url == CustomizationService::logoUrl(account)))
        mLogo->setPixmap(CustomizationService::instance()->getServerLogo(account));
}

void CloudView::onAccountInfoUpdated(const Account &account)
{
    // Details may arrive for an account that is not the current one; showing them would put
    // another account's storage use in the footer.
    if (account != nimbApplet->accountManager()->currentAccount())
        return;
    updateStorageUsage(account);
    account_view_->onAccountChanged();
}

void CloudView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first reading comes one interval after the view appears, and starting a running timer
    // merely restarts its interval.
    refresh_status_bar_timer_.start(kRefreshStatusBarIntervalMs);
}

void CloudView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    refresh_status_bar_timer_.stop();
}

void CloudView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    tabs_->adjustTabsWidth(width());
}
