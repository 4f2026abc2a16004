// "Modification Details": the changed paths of one activity's commit, asked
// of the server, with the library password asked for first when an
// encrypted library needs it. Non-modal; its opener sets WA_DeleteOnClose.
// GUI thread only.
//
// The rows are event-details-list; the password is asked on a 400 answer.
#pragma once

#include "server-api/api-error.h"
#include "server-api/commit-details.h"
#include "server-api/nimb-event.h"

#include <QDialog>

class EventDetailsListModel;
class EventDetailsListView;
class GetCommitDetailsRequest;
class LoadingView;
class QStackedLayout;

class EventDetailsDialog : public QDialog
{
    Q_OBJECT
public:
    EventDetailsDialog(const NimbEvent &event, QWidget *parent = nullptr);
    ~EventDetailsDialog() override;

    // 0 the spinner, 1 the list.
    int currentPage() const;
    EventDetailsListView *listView() const { return list_view_; }
    EventDetailsListModel *model() const { return model_; }

private Q_SLOTS:
    void updateContent(const CommitDetails &details);
    void getCommitDetailsFailed(const ApiError &error);

private:
    void sendRequest();

    NimbEvent event_;
    QStackedLayout *layout_;
    LoadingView *loading_view_;
    EventDetailsListView *list_view_;
    EventDetailsListModel *model_;
    GetCommitDetailsRequest *request_ = nullptr;
};
