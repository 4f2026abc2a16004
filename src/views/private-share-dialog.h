// Shares one library, or one folder inside it, with users (user mode) or
// with groups (group mode) of the account's server: lists the folder's
// shares, adds a share to a user picked with the user-name completer or to
// a group typed or picked by name, and changes or removes a share through
// the table's editor. Every change is shown at once and put back when the
// server refuses it; at most one change is outstanding. The inputs stay
// disabled until the shares have arrived; a failed load closes the dialog.
// Run modally by its opener (on the heap, ModalDialog, where its parent may
// go meanwhile), or shown parentless with Qt::WA_DeleteOnClose. A failed
// request's box opens from the event loop, and what follows it runs only if
// the dialog is still there. GUI thread only.
//
// It holds its three requests as children (one per kind, a new one releases the
// old).
#pragma once

#include "account.h"
#include "server-api/nimbrel-user.h"
#include "server-api/share-info.h"
#include "ui_private-share-dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPointer>

#include <functional>

class ApiError;
class FetchGroupsRequest;
class GetPrivateShareItemsRequest;
class NimbrelUserNameCompleter;
class PrivateShareRequest;
class SharedItemsTableModel;
class SharedItemsTableView;

class PrivateShareDialog : public QDialog, public Ui::PrivateShareDialog
{
    Q_OBJECT
public:
    // `path`: the folder inside the library, "/" for the whole library.
    // Starts loading at once.
    PrivateShareDialog(const Account &account, const QString &repo_id, const QString &repo_name,
                       const QString &path, bool to_group, QWidget *parent = nullptr);
    ~PrivateShareDialog() override;

    // Whether an add, change or removal is waiting for the server.
    bool inProgress() const { return in_progress_; }

public Q_SLOTS:
    void onUpdateShareItem(int group_id, SharePermission permission);
    void onUpdateShareItem(const NimbrelUser &user, SharePermission permission);
    void onRemoveShareItem(int group_id, SharePermission permission);
    void onRemoveShareItem(const NimbrelUser &user, SharePermission permission);

private Q_SLOTS:
    void selectFirstRow();
    void onNameInputEdited();
    void onShareSuccess();
    void onShareFailed(const ApiError &error);
    void onUpdateShareSuccess();
    void onUpdateShareFailed(const ApiError &error);
    void onRemoveShareSuccess();
    void onRemoveShareFailed(const ApiError &error);
    void onFetchGroupsSuccess(const QList<NimbrelGroup> &groups);
    void onFetchContactsFailed(const ApiError &error);
    void onOkBtnClicked();
    void onGetSharedItemsSuccess(const QList<GroupShareInfo> &group_shares,
                                 const QList<UserShareInfo> &user_shares);
    void onGetSharedItemsFailed(const ApiError &error);
    void onUserNameChoosed();

private:
    void createTable();
    void fetchGroupsForCompletion();
    void getExistingShardItems();
    bool validateInputs();
    // The first group of that exact name, or an empty one (id 0).
    NimbrelGroup findGroup(const QString &name) const;
    SharePermission currentPermission() const;
    void showWarning(const QString &msg);
    // Boxes `msg` from the event loop, then runs `then` if the dialog is
    // still there.
    void warnLater(const QString &msg, const std::function<void()> &then);
    // A refused change or removal (a PrivateShareRequest::ShareOperation):
    // its box, then the table as it was.
    void changeFailed(const ApiError &error, int operation);
    void enableInputs();
    void disableInputs();
    void toggleInputs(bool enabled);
    // The text of the input of this dialog's mode.
    QLineEdit *activeInput() const;
    void keepPlaceholderInView();
    // Sends a change or removal of one share.
    void sendShareChange(const NimbrelUser &user, int group_id, SharePermission permission,
                         ShareType share_type, int operation);

    Account account_;
    QString repo_id_;
    QString repo_name_;
    QString path_;
    bool to_group_;
    QHash<int, NimbrelGroup> groups_;
    SharedItemsTableView *table_;
    SharedItemsTableModel *model_;
    QPointer<PrivateShareRequest> request_;
    QPointer<FetchGroupsRequest> fetch_groups_request_;
    QPointer<GetPrivateShareItemsRequest> get_shared_items_request_;
    QPointer<NimbrelUserNameCompleter> completer_;
    bool in_progress_;
    QLineEdit *user_name_input_;
    QComboBox *group_name_input_;
};
