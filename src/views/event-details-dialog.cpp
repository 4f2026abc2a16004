/*
 * Shows what one commit changed, first with a spinner and then as a list. The constructor sends
 * the request; success fills the model and turns to the list, while a failure that points to a
 * locked encrypted library asks for the password and sends the request again. The current request
 * is kept in request_, so that a repeat or the destructor can dispose of it.
 */
#include "event-details-dialog.h"

#include "account-manager.h"
#include "dialogs/set-repo-password-dialog.h"
#include "event-details-list.h"
#include "loading-view.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "repo-service.h"
#include "server-api/activity-requests.h"

#include <QStackedLayout>

EventDetailsDialog::EventDetailsDialog(const NimbEvent &event, QWidget *parent)
    : QDialog(parent), event_(event)
{
    setWindowTitle(tr("Modification Details"));
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The order of adding fixes the numbers that currentPage() reports. The spinner goes in first
    // and so becomes the current page without a further call.
    layout_ = new QStackedLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    loading_view_ = new LoadingView;
    layout_->addWidget(loading_view_);
    list_view_ = new EventDetailsListView(event_);
    model_ = new EventDetailsListModel(event_, this);
    list_view_->setModel(model_);
    layout_->addWidget(list_view_);

    sendRequest();
}

EventDetailsDialog::~EventDetailsDialog()
{
    // Its answer would find no receiver: the connections end with this
    // dialog.
    if (request_)
        request_->deleteLater();
}

int EventDetailsDialog::currentPage() const
{
    return layout_->currentIndex();
}

void EventDetailsDialog::sendRequest()
{
    const Account account = nimbApplet->accountManager()->currentAccount();
    // On a repeat after the password dialog the finished request is still held here, so it is
    // released before the pointer is replaced.
    if (request_)
        request_->deleteLater();
    request_ = new GetCommitDetailsRequest(account, event_.repo_id, event_.commit_id);
    connect(request_, &GetCommitDetailsRequest::success, this, &EventDetailsDialog::updateContent);
    connect(request_, &GetCommitDetailsRequest::failed, this,
            &EventDetailsDialog::getCommitDetailsFailed);
    request_->send();
}

void EventDetailsDialog::updateContent(const CommitDetails &details)
{
    layout_->setCurrentIndex(1);
    model_->setCommitDetails(details);
}

void EventDetailsDialog::getCommitDetailsFailed(const ApiError &error)
{
    const ServerRepo repo = RepoService::instance()->getRepo(event_.repo_id);
    // The password is asked for only when RepoService knows the library, the library is encrypted
    // and the server answered with HTTP status 400.
    if (repo.id.isEmpty() || !repo.encrypted || error.type() != ApiError::HTTP_ERROR ||
        error.httpErrorCode() != 400)
        return;
    SetRepoPasswordDialog password_dialog(repo, this);
    // An accepted password leads to a new request, which can come back here if it fails in the
    // same way; cancelling closes the details as well.
    if (runModal(&password_dialog) == QDialog::Accepted)
        sendRequest();
    else
        reject();
}
