/*
 * Runs the dialog that shares one folder or library with groups or with users, a choice fixed at
 * construction by to_group_. Opening is a chain: group mode fetches the groups and then the
 * existing shares, user mode fetches the shares directly, and the inputs are enabled only when the
 * shares have arrived. After that, the OK button adds a share and the table's model signals
 * updates and removals; both ways send a PrivateShareRequest held in request_ and set in_progress_
 * until its outcome is handled. Failures go through warnLater, which shows the box outside the
 * request's signal.
 */
#include "private-share-dialog.h"

#include "nimbrel-applet.h"
#include "paths.h"
#include "server-api/api-error.h"
#include "server-api/share-requests.h"
#include "views/shared-items-table.h"
#include "views/user-name-completer.h"

#include <QCompleter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace
{

// Positions in mInputStack; the constructor inserts the user input first and the group input
// second, so the two must agree.
const int kUserPage = 0;
const int kGroupPage = 1;

// Replaces the request held in `slot`: the old one is released once its
// own signal handling is over.
template <typename Request> void hold(QPointer<Request> &slot, Request *request)
{
    if (slot)
        slot->deleteLater();
    slot = request;
}

} // namespace

PrivateShareDialog::PrivateShareDialog(const Account &account, const QString &repo_id,
                                       const QString &repo_name, const QString &path, bool to_group,
                                       QWidget *parent)
    : QDialog(parent), account_(account), repo_id_(repo_id), repo_name_(repo_name), path_(path),
      to_group_(to_group), table_(nullptr), model_(nullptr), in_progress_(false)
{
    setupUi(this);
    // The root path "/" has length 1 and no name of its own, so the library's name stands in the
    // title.
    setWindowTitle(tr("Share %1").arg(path_.length() > 1 ? getBaseName(path_) : repo_name_));
    setWindowIcon(QIcon(QStringLiteral(":/images/nimbrel.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout()->setContentsMargins(6, 6, 6, 6);
    layout()->setSpacing(5);

    user_name_input_ = new QLineEdit(this);
    user_name_input_->setObjectName(QStringLiteral("mUsernameInputBar"));
    group_name_input_ = new QComboBox(this);
    mInputStack->insertWidget(kUserPage, user_name_input_);
    mInputStack->insertWidget(kGroupPage, group_name_input_);

    if (to_group_) {
        mInputStack->setCurrentIndex(kGroupPage);
        // Must come before any use of activeInput() in group mode: a combo box has a line edit and
        // a completer only while it is editable.
        group_name_input_->setEditable(true);
        group_name_input_->clearEditText();
        group_name_input_->lineEdit()->setPlaceholderText(tr("Enter the group name"));
        group_name_input_->completer()->setCompletionMode(QCompleter::PopupCompletion);
        group_name_input_->clearEditText();
    } else {
        mInputStack->setCurrentIndex(kUserPage);
        user_name_input_->setPlaceholderText(tr("Enter user name or email address"));
    }

    mOkBtn->setEnabled(false);
    mPermission->setCurrentIndex(0);

    // Creates table_ and model_, which the connections below and the handlers of both requests
    // use.
    createTable();

    if (to_group_) {
        fetchGroupsForCompletion();
    } else {
        // Only user mode has a completer, so code shared by both modes checks completer_ or
        // to_group_ before using it.
        completer_ = new NimbrelUserNameCompleter(account_, user_name_input_);
        connect(user_name_input_, &QLineEdit::returnPressed, this,
                &PrivateShareDialog::onUserNameChoosed);
        getExistingShardItems();
    }

    connect(mOkBtn, &QPushButton::clicked, this, &PrivateShareDialog::onOkBtnClicked);
    connect(mCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(table_, &QAbstractItemView::clicked, mStatusText, &QLabel::clear);
    // Only the input of the current mode is watched. An edit clears the last status message and
    // then decides again whether OK is available.
    connect(activeInput(), &QLineEdit::textChanged, mStatusText, &QLabel::clear);
    connect(activeInput(), &QLineEdit::textChanged, this, &PrivateShareDialog::onNameInputEdited);
    connect(model_, &QAbstractItemModel::modelReset, this, &PrivateShareDialog::selectFirstRow);

    // Needs the placeholder set above, and must precede adjustSize(), which takes up the widths it
    // asks for.
    keepPlaceholderInView();
    adjustSize();
    // The inputs stay off until onGetSharedItemsSuccess. This relies on the requests answering
    // after the constructor: an answer delivered inside send() would be undone here.
    disableInputs();
}

void PrivateShareDialog::keepPlaceholderInView()
{
    // adjustSize() takes the inputs' default width, which cuts the
    // placeholder off in wider desktop fonts: the active input asks for room
    // for all of it.
    QLineEdit *input = activeInput();
    const int text_width = input->fontMetrics().horizontalAdvance(input->placeholderText()) + 8;
    if (to_group_) {
        // A combo box takes its minimum width in characters: 200 pixels at an average of 7 give 28
        // + 1 = 29, the extra one making up for the division's rounding down. qMax keeps a font
        // that reports a zero average from dividing by zero.
        const int chars = text_width / qMax(1, input->fontMetrics().averageCharWidth()) + 1;
        group_name_input_->setMinimumContentsLength(chars);
        group_name_input_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    } else {
        QStyleOptionFrame option;
        option.initFrom(input);
        // A line edit takes pixels, so the style adds its frame and margins to the bare text size.
        const QSize size = input->style()->sizeFromContents(
            QStyle::CT_LineEdit, &option, QSize(text_width, input->fontMetrics().height()), input);
        input->setMinimumWidth(size.width());
    }
}

PrivateShareDialog::~PrivateShareDialog()
{
    // A request still in flight never reports.
    for (QObject *request : {static_cast<QObject *>(request_.data()),
                             static_cast<QObject *>(fetch_groups_request_.data()),
                             static_cast<QObject *>(get_shared_items_request_.data())}) {
        if (request) {
            // The requests are children of the dialog and would otherwise be destroyed by the base
            // class, when this class's slots are already gone. Disconnecting first keeps a late
            // signal from reaching them.
            request->disconnect(this);
            request->deleteLater();
        }
    }
    if (completer_)
        completer_->deleteLater();
}

// The field the user types in. In group mode it is the combo box's inner line edit, which is null
// unless the box is editable.
QLineEdit *PrivateShareDialog::activeInput() const
{
    return to_group_ ? group_name_input_->lineEdit() : user_name_input_;
}

void PrivateShareDialog::createTable()
{
    table_ = new SharedItemsTableView(this);
    model_ = new SharedItemsTableModel(to_group_ ? GROUP_SHARE : USER_SHARE, this);
    table_->setModel(model_);
    verticalLayout_2->insertWidget(1, table_);
    table_->setItemDelegate(new SharedItemDelegate(this));
    table_->setEditTriggers(QAbstractItemView::SelectedClicked);

    // The model signals each change in two forms, by group id and by user. The overloads share
    // their names, so qOverload has to pick both the signal and the slot.
    connect(model_, qOverload<int, SharePermission>(&SharedItemsTableModel::updateShareItem), this,
            qOverload<int, SharePermission>(&PrivateShareDialog::onUpdateShareItem));
    connect(
        model_,
        qOverload<const NimbrelUser &, SharePermission>(&SharedItemsTableModel::updateShareItem),
        this,
        qOverload<const NimbrelUser &, SharePermission>(&PrivateShareDialog::onUpdateShareItem));
    connect(model_, qOverload<int, SharePermission>(&SharedItemsTableModel::removeShareItem), this,
            qOverload<int, SharePermission>(&PrivateShareDialog::onRemoveShareItem));
    connect(
        model_,
        qOverload<const NimbrelUser &, SharePermission>(&SharedItemsTableModel::removeShareItem),
        this,
        qOverload<const NimbrelUser &, SharePermission>(&PrivateShareDialog::onRemoveShareItem));
}

// First step in group mode. The shares are requested only from the success handler, so groups_ is
// filled before the inputs come on and findGroup can be asked for a name.
void PrivateShareDialog::fetchGroupsForCompletion()
{
    auto *request = new FetchGroupsRequest(account_);
    request->setParent(this);
    hold(fetch_groups_request_, request);
    connect(request, &FetchGroupsRequest::success, this, &PrivateShareDialog::onFetchGroupsSuccess);
    connect(request, &FetchGroupsRequest::failed, this, &PrivateShareDialog::onFetchContactsFailed);
    request->send();
}

void PrivateShareDialog::onFetchGroupsSuccess(const QList<NimbrelGroup> &groups)
{
    QStringList names;
    for (const NimbrelGroup &group : groups) {
        names << group.name;
        groups_.insert(group.id, group);
    }
    if (!names.isEmpty()) {
        group_name_input_->insertItems(group_name_input_->count(), names);
        // Inserting into an empty combo box selects the first item and copies its name into the
        // edit field; clearing it leaves the placeholder visible.
        group_name_input_->clearEditText();
    }
    // Also reached when the account has no groups: existing shares can still be listed and the
    // inputs enabled.
    getExistingShardItems();
}

void PrivateShareDialog::onFetchContactsFailed(const ApiError &)
{
    // Without the groups the chain stops and the inputs, Cancel included, would stay off, so the
    // dialog closes once the box is dismissed.
    warnLater(tr("Failed to get your groups and contacts information"), [this] { reject(); });
}

// Last step of opening in both modes; its success handler is the one place that enables the
// inputs.
void PrivateShareDialog::getExistingShardItems()
{
    auto *request = new GetPrivateShareItemsRequest(account_, repo_id_, path_);
    request->setParent(this);
    hold(get_shared_items_request_, request);
    connect(request, &GetPrivateShareItemsRequest::success, this,
            &PrivateShareDialog::onGetSharedItemsSuccess);
    connect(request, &GetPrivateShareItemsRequest::failed, this,
            &PrivateShareDialog::onGetSharedItemsFailed);
    request->send();
}

void PrivateShareDialog::onGetSharedItemsSuccess(const QList<GroupShareInfo> &group_shares,
                                                 const QList<UserShareInfo> &user_shares)
{
    // The model is filled before a row is chosen. A current row that is already valid is kept.
    model_->setShareInfo(group_shares, user_shares);
    if (!table_->currentIndex().isValid())
        table_->setCurrentIndex(model_->index(0, 0));
    enableInputs();
}

void PrivateShareDialog::onGetSharedItemsFailed(const ApiError &)
{
    warnLater(tr("Failed to get share information of the folder"), [this] { reject(); });
}

// A group needs only some text that is not blank, since its name is looked up on OK. A user has to
// be picked through the completer, so any edit turns OK off until Return confirms a selection in
// onUserNameChoosed.
void PrivateShareDialog::onNameInputEdited()
{
    if (to_group_)
        mOkBtn->setEnabled(!group_name_input_->currentText().trimmed().isEmpty());
    else
        mOkBtn->setEnabled(false);
}

void PrivateShareDialog::onUserNameChoosed()
{
    // Typed text alone is not enough: without an email in the completer's selection, Return leaves
    // OK as it is.
    if (completer_ && !completer_->currentSelectedUser().email.isEmpty())
        mOkBtn->setEnabled(true);
}

void PrivateShareDialog::selectFirstRow()
{
    if (!table_->currentIndex().isValid())
        table_->setCurrentIndex(model_->index(0, 0));
}

// Looks through groups_, which is keyed by id, for an exact, case-sensitive match. A miss gives a
// default-constructed group, so the caller has to compare the name to tell the two apart.
NimbrelGroup PrivateShareDialog::findGroup(const QString &name) const
{
    for (auto it = groups_.constBegin(); it != groups_.constEnd(); ++it) {
        if (it.value().name == name)
            return it.value();
    }
    return NimbrelGroup();
}

SharePermission PrivateShareDialog::currentPermission() const
{
    // The first entry means read and write; any other index, even -1 for no selection, gives the
    // narrower permission.
    return mPermission->currentIndex() == 0 ? READ_WRITE : READ_ONLY;
}

// Returns true when the add may be sent, and otherwise has already shown the reason. A share that
// exists is refused only when its permission is the same: a group held as READ_ONLY passes when
// READ_WRITE is chosen. The name check is needed even though OK follows the input, because
// enableInputs turns OK on whatever the field holds.
bool PrivateShareDialog::validateInputs()
{
    const QString name = activeInput()->text().trimmed();
    if (name.isEmpty()) {
        showWarning(to_group_ ? tr("Please enter the group name")
                              : tr("Please enter the username"));
        return false;
    }
    const SharePermission permission = currentPermission();

    if (to_group_) {
        // The group checked here is the group the share goes to: with
        // several groups of one name, both take the first.
        const NimbrelGroup group = findGroup(name);
        if (group.name != name) {
            showWarning(tr("No such group \"%1\"").arg(name));
            return false;
        }
        if (!model_->shareExists(group.id))
            return true;
        if (model_->shareInfo(group.id).permission == permission) {
            showWarning(tr("Already shared to group %1").arg(name));
            return false;
        }
        // The other permission: the add below changes it, as for a user.
        return true;
    }

    // The share goes to the user selected in the completer; the typed name serves only for the
    // empty check and the messages.
    const NimbrelUser &user = completer_->currentSelectedUser();
    if (user.email.isEmpty()) {
        showWarning(tr("Please enter the username"));
        return false;
    }
    if (!model_->shareExists(user))
        return true;
    if (model_->shareInfo(user).permission == permission) {
        showWarning(tr("Already shared to user %1").arg(name));
        return false;
    }
    return true;
}

void PrivateShareDialog::onOkBtnClicked()
{
    if (!validateInputs())
        return;
    // One add at a time: in_progress_ stays set until the previous outcome is handled, which after
    // a failure means until its box is closed.
    if (in_progress_) {
        showWarning(tr("The previous operation is still in progres"));
        return;
    }

    const QString name = activeInput()->text().trimmed();
    NimbrelGroup group;
    NimbrelUser user;
    if (to_group_)
        group = findGroup(name);
    else
        user = completer_->currentSelectedUser();

    // One of user and group.id is a default value here; the share type tells the request which one
    // counts.
    auto *request = new PrivateShareRequest(
        account_, repo_id_, path_, user, group.id, currentPermission(),
        to_group_ ? GROUP_SHARE : USER_SHARE, PrivateShareRequest::ADD_SHARE);
    request->setParent(this);
    hold(request_, request);
    connect(request, &PrivateShareRequest::success, this, &PrivateShareDialog::onShareSuccess);
    connect(request, &PrivateShareRequest::failed, this, &PrivateShareDialog::onShareFailed);
    // Set before sending, so that a handler clearing the flag always runs after this line.
    in_progress_ = true;
    request->send();

    // The table shows the new share without waiting for the server; onShareFailed has the model
    // take it back if the add is refused.
    if (to_group_) {
        GroupShareInfo info;
        info.permission = currentPermission();
        info.group = group;
        model_->addNewShareInfo(info);
    } else {
        UserShareInfo info;
        info.permission = currentPermission();
        info.user = user;
        model_->addNewShareInfo(info);
    }
}

void PrivateShareDialog::onShareSuccess()
{
    in_progress_ = false;
    mStatusText->clear();
}

void PrivateShareDialog::onShareFailed(const ApiError &error)
{
    // The refused add goes at once: the box shows the shares the server holds.
    model_->shareOperationFailed(PrivateShareRequest::ADD_SHARE);
    // The flag is cleared only after the box closes, so another add is refused while the box is
    // open.
    warnLater(tr("Share Operation Failed: %1").arg(error.toString()),
              [this] { in_progress_ = false; });
}

// Common path for changes made in the table. Group callers pass a default user and user callers
// pass group id 0, with share_type naming the valid one. Any operation other than UPDATE_SHARE is
// connected to the removal handlers, so a new kind of operation needs its own branch.
void PrivateShareDialog::sendShareChange(const NimbrelUser &user, int group_id,
                                         SharePermission permission, ShareType share_type,
                                         int operation)
{
    auto *request =
        new PrivateShareRequest(account_, repo_id_, path_, user, group_id, permission, share_type,
                                PrivateShareRequest::ShareOperation(operation));
    request->setParent(this);
    // The earlier request is scheduled for deletion, and request_ now names the one whose values
    // onUpdateShareSuccess reads.
    hold(request_, request);
    if (operation == PrivateShareRequest::UPDATE_SHARE) {
        connect(request, &PrivateShareRequest::success, this,
                &PrivateShareDialog::onUpdateShareSuccess);
        connect(request, &PrivateShareRequest::failed, this,
                &PrivateShareDialog::onUpdateShareFailed);
    } else {
        connect(request, &PrivateShareRequest::success, this,
                &PrivateShareDialog::onRemoveShareSuccess);
        connect(request, &PrivateShareRequest::failed, this,
                &PrivateShareDialog::onRemoveShareFailed);
    }
    in_progress_ = true;
    request->send();
}

void PrivateShareDialog::onUpdateShareItem(int group_id, SharePermission permission)
{
    sendShareChange(NimbrelUser(), group_id, permission, GROUP_SHARE,
                    PrivateShareRequest::UPDATE_SHARE);
}

void PrivateShareDialog::onUpdateShareItem(const NimbrelUser &user, SharePermission permission)
{
    sendShareChange(user, 0, permission, USER_SHARE, PrivateShareRequest::UPDATE_SHARE);
}

void PrivateShareDialog::onRemoveShareItem(int group_id, SharePermission permission)
{
    sendShareChange(NimbrelUser(), group_id, permission, GROUP_SHARE,
                    PrivateShareRequest::REMOVE_SHARE);
}

void PrivateShareDialog::onRemoveShareItem(const NimbrelUser &user, SharePermission permission)
{
    sendShareChange(user, 0, permission, USER_SHARE, PrivateShareRequest::REMOVE_SHARE);
}

void PrivateShareDialog::onUpdateShareSuccess()
{
    in_progress_ = false;
    // The values come from the request, not from the controls, which may have changed since it was
    // sent. request_ is a guarded pointer and is null once the request has been deleted.
    if (request_) {
        if (to_group_) {
            const int id = request_->groupId();
            GroupShareInfo info;
            info.permission = request_->permission();
            // A group shared here that is not among the account's groups:
            // the table's own row names it.
            info.group = groups_.contains(id) ? groups_.value(id) : model_->shareInfo(id).group;
            model_->addNewShareInfo(info);
            // The row is looked up again after the model has changed, so the selection follows the
            // share and not its old position.
            table_->setCurrentIndex(model_->getIndexByGroup(info.group.id));
        } else {
            UserShareInfo info;
            info.permission = request_->permission();
            info.user = request_->user();
            model_->addNewShareInfo(info);
            table_->setCurrentIndex(model_->getIndexByUser(info.user));
        }
    }
    mStatusText->setText(tr("Updated successfully"));
}

void PrivateShareDialog::onUpdateShareFailed(const ApiError &error)
{
    changeFailed(error, PrivateShareRequest::UPDATE_SHARE);
}

// Only the flag and the status text change here; the table is left as the model has it.
void PrivateShareDialog::onRemoveShareSuccess()
{
    in_progress_ = false;
    mStatusText->setText(tr("Removed successfully"));
}

void PrivateShareDialog::onRemoveShareFailed(const ApiError &error)
{
    changeFailed(error, PrivateShareRequest::REMOVE_SHARE);
}

// Unlike a failed add, the model is told only after the box closes, in the same step that clears
// in_progress_.
void PrivateShareDialog::changeFailed(const ApiError &error, int operation)
{
    // The refused change stays in the table while its box is open.
    warnLater(tr("Share Operation Failed: %1").arg(error.toString()), [this, operation] {
        in_progress_ = false;
        model_->shareOperationFailed(PrivateShareRequest::ShareOperation(operation));
    });
}

// Blocks in a nested event loop until the box is closed, so callers must expect other events, even
// the end of this dialog, to be handled before it returns.
void PrivateShareDialog::showWarning(const QString &msg)
{
    nimbApplet->warningBox(msg, this);
}

void PrivateShareDialog::warnLater(const QString &msg, const std::function<void()> &then)
{
    // Not inside the failed request's signal: in the box's nested loop the
    // window that parents this dialog may close and free it, its requests
    // with it, which must not happen while one of them is still emitting.
    QMetaObject::invokeMethod(
        this,
        [this, msg, then] {
            // Taken before the box opens: if the dialog is freed while it is open, self becomes
            // null and the follow-up, which uses the dialog's members, is skipped.
            const QPointer<PrivateShareDialog> self(this);
            showWarning(msg);
            if (self)
                then();
        },
        Qt::QueuedConnection);
}

void PrivateShareDialog::enableInputs()
{
    toggleInputs(true);
}

void PrivateShareDialog::disableInputs()
{
    toggleInputs(false);
}

// Switches the inputs of both modes, since the hidden one does no harm. Cancel is among them,
// which is why the failure handlers of the opening requests close the dialog themselves.
void PrivateShareDialog::toggleInputs(bool enabled)
{
    for (QWidget *input : std::initializer_list<QWidget *>{group_name_input_, user_name_input_,
                                                           mOkBtn, mCancelBtn, mPermission})
        input->setEnabled(enabled);
}
