/*
 * Shows the first account's starred files as a stack of pages, one for each outcome of a load.
 * refresh picks the page and sends one request in the form the server's version calls for; the
 * answer comes back through showFiles or refreshStarredFilesFailed. in_refresh_ holds from sending
 * until either of them runs, and a refresh in between sends nothing. The constructor starts the
 * first load, the timer later ones while the tab is visible.
 */
#include "starred-files-tab.h"

#include "account-manager.h"
#include "dialogs/logout-view.h"
#include "loading-view.h"
#include "nimbrel-applet.h"
#include "server-api/activity-requests.h"
#include "starred-files-list.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

const int kRefreshIntervalMs = 300000;
// Servers from 7.0.0 on list starred folders and libraries too.
const quint32 kSecondFormVersion = 0x700000;

} // namespace

StarredFilesTab::StarredFilesTab(QWidget *parent) : TabView(parent)
{
    createStarredFilesListView();
    auto *loading = new LoadingView;
    loading->setQssStyleForTab();
    createLoadingFailedView();
    auto *logout = new LogoutView;
    logout->setQssStyleForTab();
    createEmptyView();

    // The pages go in by ascending Page value because insertWidget appends when the index lies
    // past the end; this way each page sits at the index its enum value names.
    stack_->insertWidget(LOADING, loading);
    stack_->insertWidget(LOADING_FAILED, loading_failed_view_);
    stack_->insertWidget(EMPTY, empty_view_);
    stack_->insertWidget(LOGGED_OUT, logout);
    stack_->insertWidget(FILES, files_list_view_);

    refresh_timer_ = new QTimer(this);
    connect(refresh_timer_, &QTimer::timeout, this, &StarredFilesTab::refresh);

    // The timer first fires a full interval after the tab is shown, so the first load has to start
    // here.
    refresh();
}

StarredFilesTab::~StarredFilesTab()
{
    dropRequests();
}

void StarredFilesTab::createStarredFilesListView()
{
    files_list_view_ = new StarredFilesListView;
    files_list_model_ = new StarredFilesListModel(this);
    files_list_view_->setModel(files_list_model_);
    files_list_view_->setItemDelegate(new StarredFileItemDelegate(files_list_view_));
}

void StarredFilesTab::createLoadingFailedView()
{
    loading_failed_view_ = new QWidget(this);
    auto *layout = new QVBoxLayout(loading_failed_view_);
    auto *label = new QLabel;
    label->setObjectName("loadingFailedText");
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // QLabel does not open links itself by default, so a click on # just emits linkActivated,
    // which runs refresh.
    const QString link = QString("<a style=\"color:#777\" href=\"#\">%1</a>").arg(tr("retry"));
    label->setText(tr("Failed to get starred files information<br/>Please %1").arg(link));
    connect(label, &QLabel::linkActivated, this, &StarredFilesTab::refresh);
    layout->addWidget(label);
}

void StarredFilesTab::createEmptyView()
{
    empty_view_ = new QWidget(this);
    empty_view_->setObjectName("EmptyPlaceHolder");
    auto *layout = new QVBoxLayout(empty_view_);
    auto *label = new QLabel(tr("You have no starred files yet."));
    label->setObjectName("emptyText");
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

int StarredFilesTab::currentPage() const
{
    return stack_->currentIndex();
}

void StarredFilesTab::startRefresh()
{
    refresh_timer_->start(kRefreshIntervalMs);
}

void StarredFilesTab::stopRefresh()
{
    refresh_timer_->stop();
}

void StarredFilesTab::dropRequests()
{
    // deleteLater instead of delete: showFiles comes here from within the request's own success
    // signal, so the sender must outlive this call.
    if (get_starred_files_req_) {
        get_starred_files_req_->deleteLater();
        get_starred_files_req_ = nullptr;
    }
    if (get_starred_files_req_v2_) {
        get_starred_files_req_v2_->deleteLater();
        get_starred_files_req_v2_ = nullptr;
    }
}

void StarredFilesTab::refresh()
{
    AccountManager *accounts = nimbApplet->accountManager();
    // The order of the tests matters: front needs a non-empty list, which hasAccount establishes
    // first.
    if (!accounts->hasAccount() || !accounts->accounts().front().isValid()) {
        stack_->setCurrentIndex(LOGGED_OUT);
        return;
    }
    if (in_refresh_)
        return;
    in_refresh_ = true;
    stack_->setCurrentIndex(LOADING);

    const Account account = accounts->accounts().front();
    const ServerInfo &info = account.serverInfo;
    // Packs the version so that releases compare as plain numbers: 6.3.4 gives 0x600C04 and takes
    // the first form, 7.0.0 gives exactly 0x700000 and takes the second. The order holds while
    // minor and patch stay below 1024.
    const quint32 version = (quint32(info.majorVersion) << 20) +
                            (quint32(info.minorVersion) << 10) + quint32(info.patchVersion);
    dropRequests();
    if (version < kSecondFormVersion) {
        get_starred_files_req_ = new GetStarredFilesRequest(account);
        connect(get_starred_files_req_, &GetStarredFilesRequest::success, this,
                &StarredFilesTab::refreshStarredFiles);
        connect(get_starred_files_req_, &GetStarredFilesRequest::failed, this,
                &StarredFilesTab::refreshStarredFilesFailed);
        get_starred_files_req_->send();
    } else {
        get_starred_files_req_v2_ = new GetStarredFilesRequestV2(account);
        connect(get_starred_files_req_v2_, &GetStarredFilesRequestV2::success, this,
                &StarredFilesTab::refreshStarredFilesV2);
        connect(get_starred_files_req_v2_, &GetStarredFilesRequestV2::failed, this,
                &StarredFilesTab::refreshStarredFilesFailed);
        get_starred_files_req_v2_->send();
    }
}

void StarredFilesTab::refreshStarredFiles(const std::vector<StarredItem> &files)
{
    showFiles(files);
}

void StarredFilesTab::refreshStarredFilesV2(const std::vector<StarredItem> &files)
{
    showFiles(files);
}

void StarredFilesTab::showFiles(const std::vector<StarredItem> &files)
{
    // Without this reset every later refresh would stop at its in_refresh_ test.
    in_refresh_ = false;
    dropRequests();
    files_list_model_->setFiles(files);
    stack_->setCurrentIndex(files.empty() ? EMPTY : FILES);
}

void StarredFilesTab::refreshStarredFilesFailed(const ApiError &)
{
    qDebug("failed to refresh starred files");
    in_refresh_ = false;
    // If a refresh found no valid account while the request was under way, LOGGED_OUT is showing
    // and stays. The failed request itself is left for the next dropRequests.
    if (stack_->currentIndex() == LOADING)
        stack_->setCurrentIndex(LOADING_FAILED);
}
