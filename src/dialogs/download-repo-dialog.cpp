/*
 * Takes the user's choice of folder for a server library, fetches the library's download
 * information and hands both to the local daemon. A library goes either into a new folder below
 * the chosen one or into a folder that already exists; merge_mode_ is the user's choice between
 * these, while sync_with_existing_ and existing_folder_ tell the success handler what to do.
 * validateInputs() settles these two on each OK, so it must run before the request is sent. The
 * inputs stay locked until a failure has been reported. A resync takes the same path, with a timer
 * in place of the click.
 */
#include "download-repo-dialog.h"

#include "configurator.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "repo-service.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/api-error.h"
#include "server-api/repo-download-info.h"
#include "server-api/repo-requests.h"
#include "utils/paths.h"
#include "utils/text-utils.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// One second between construction and startResync(), which gives the caller time to call
// setResyncMode() after the constructor returns.
const int kResyncDelayMs = 1000;
// Highest number added to a name. The plain name is tried as well, so makeAlternativeFolder()
// makes up to 19 attempts.
const int kAlternativeNames = 18;

// The library's name becomes a folder name below the chosen folder; one
// that climbs out of it or names it would put the files elsewhere.
bool isSafeFolderName(const QString &name)
{
    // Dots matter only when they are the whole name: ".." is refused and "..notes" passes. A slash
    // is refused anywhere, as "a/b" would mean a folder inside another.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

} // namespace

// Matches the daemon's English messages letter by letter and puts translated ones in their place.
// Any other text, an empty one included, comes back unchanged, so a message reworded in the daemon
// would show untranslated. CreateRepoDialog uses this too.
QString translateCloneError(const QString &error, const QString &path)
{
    // A free function has no tr() of its own; borrowing the class's one keeps these texts in that
    // translation context.
    if (error == "Worktree conflicts system path")
        return DownloadRepoDialog::tr("The path \"%1\" conflicts with system path").arg(path);
    if (error == "Worktree conflicts existing repo")
        return DownloadRepoDialog::tr("The path \"%1\" conflicts with an existing library")
            .arg(path);
    if (error == "Library name contains invalid characters such as ':', '*', '|', '?'")
        return DownloadRepoDialog::tr(
            "Library name contains invalid characters such as ':', '*', '|', '?'");
    return error;
}

DownloadRepoDialog::DownloadRepoDialog(const Account &account, const ServerRepo &repo,
                                       const QString &password, QWidget *parent)
    : QDialog(parent), repo_(repo), account_(account)
{
    setObjectName("DownloadRepoDialog");
    const bool sub = repo_.isSubfolder();
    setWindowTitle(sub ? tr("Sync folder \"%1\"").arg(repo_.parent_path)
                       : tr("Sync library \"%1\"").arg(repo_.name));
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    repo_icon_ = new QLabel(this);
    repo_icon_->setObjectName("mRepoIcon");
    repo_icon_->setPixmap(repo_.getPixmap(24));
    repo_name_ = new QLabel(repo_.name, this);
    repo_name_->setObjectName("mRepoName");
    // The name comes from the server; as plain text, a name such as "<b>x</b>" is shown letter for
    // letter.
    repo_name_->setTextFormat(Qt::PlainText);
    operation_text_ = new QLabel(this);
    operation_text_->setObjectName("mOperationText");
    QFont font = operation_text_->font();
    font.setPointSize(11);
    operation_text_->setFont(font);
    directory_ = new QLineEdit(this);
    directory_->setObjectName("mDirectory");
    // The path changes through the chooser, the mode link or the code, not by typing.
    directory_->setReadOnly(true);
    directory_->setFocusPolicy(Qt::StrongFocus);
    directory_->setPlaceholderText(sub ? tr("Sync this folder to:") : tr("Sync this library to:"));
    directory_->setStyleSheet("min-width: 300px");
    choose_dir_btn_ = new QPushButton(tr("choose..."), this);
    choose_dir_btn_->setObjectName("mChooseDirBtn");
    password_label_ = new QLabel(tr("Password for this library:"), this);
    password_label_->setObjectName("mPasswordLabel");
    password_ = new QLineEdit(this);
    password_->setObjectName("mPassword");
    password_->setEchoMode(QLineEdit::Password);
    switch_to_sync_frame_ = new QFrame(this);
    switch_to_sync_frame_->setObjectName("mSwitchToSyncFrame");
    switch_mode_hint_ = new QLabel(switch_to_sync_frame_);
    switch_mode_hint_->setObjectName("mSwitchModeHint");
    // The hint holds an anchor, and a click on it reaches switchMode() through linkActivated.
    switch_mode_hint_->setTextFormat(Qt::RichText);
    ok_btn_ = new QPushButton(tr("OK"), this);
    ok_btn_->setObjectName("mOkBtn");
    ok_btn_->setDefault(true);
    cancel_btn_ = new QPushButton(tr("Cancel"), this);
    cancel_btn_->setObjectName("mCancelBtn");

    auto *name_row = new QHBoxLayout;
    name_row->addWidget(repo_icon_);
    name_row->addWidget(repo_name_, 1);
    auto *dir_row = new QHBoxLayout;
    dir_row->addWidget(directory_, 1);
    dir_row->addWidget(choose_dir_btn_);
    auto *frame_layout = new QHBoxLayout(switch_to_sync_frame_);
    frame_layout->setContentsMargins(0, 0, 0, 0);
    frame_layout->setSpacing(6);
    frame_layout->addWidget(switch_mode_hint_);
    frame_layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_btn_);
    buttons->addWidget(cancel_btn_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 9, 9, 5);
    layout->setSpacing(6);
    layout->addLayout(name_row);
    layout->addWidget(operation_text_);
    layout->addLayout(dir_row);
    layout->addWidget(password_label_);
    layout->addWidget(password_);
    layout->addWidget(switch_to_sync_frame_);
    layout->addStretch();
    layout->addLayout(buttons);

    if (repo_.encrypted) {
        // A password handed in by the caller is filled in and can't be edited; without one the
        // user has to type it.
        if (!password.isEmpty()) {
            password_->setText(password);
            password_->setReadOnly(true);
        }
    } else {
        password_label_->setVisible(false);
        password_->setVisible(false);
    }
    const int height = repo_.encrypted ? 300 : 250;
    // Equal minimum and maximum fix the height, with 50 pixels more when the password rows are
    // shown.
    setMinimumHeight(height);
    setMaximumHeight(height);

    setTabOrder(choose_dir_btn_, password_);
    setTabOrder(password_, ok_btn_);
    setTabOrder(ok_btn_, cancel_btn_);
    setTabOrder(cancel_btn_, directory_);

    connect(ok_btn_, &QPushButton::clicked, this, &DownloadRepoDialog::onOkBtnClicked);
    connect(cancel_btn_, &QPushButton::clicked, this, &DownloadRepoDialog::reject);
    connect(choose_dir_btn_, &QPushButton::clicked, this, &DownloadRepoDialog::chooseDirAction);
    connect(switch_mode_hint_, &QLabel::linkActivated, this, &DownloadRepoDialog::switchMode);

    setDirectoryText(nimbApplet->configurator()->worktreeDir());
    updateSyncMode();
    // The timer runs for every dialog and startResync() decides whether there is anything to do.
    // With this as the context object, it is dropped if the dialog is gone by then.
    QTimer::singleShot(kResyncDelayMs, this, &DownloadRepoDialog::startResync);
}

DownloadRepoDialog::~DownloadRepoDialog()
{
    // Deferred, because the dialog can be destroyed while the request is emitting a signal to it.
    if (request_)
        request_->deleteLater();
}

// merge_mode_ must be set before setDirectoryText(), which records the path in existing_folder_
// only in that mode. If the server forbids syncing with any folder, updateSyncMode() turns the
// mode off again; merge_without_asking_ remains and skips the question in validateInputs().
void DownloadRepoDialog::setMergeWithExisting(const QString &path)
{
    merge_without_asking_ = true;
    merge_mode_ = true;
    setDirectoryText(path);
    updateSyncMode();
}

// Must be called before the delayed startResync() runs, as the flag is read once, at that moment.
// The inputs are locked at once so that the user can't change the folder or press OK during the
// wait.
void DownloadRepoDialog::setResyncMode()
{
    resync_mode_ = true;
    setInputsEnabled(false);
}

// Cancel is left out, so the dialog can be closed during a request.
void DownloadRepoDialog::setInputsEnabled(bool enabled)
{
    directory_->setEnabled(enabled);
    choose_dir_btn_->setEnabled(enabled);
    password_->setEnabled(enabled);
    ok_btn_->setEnabled(enabled);
}

// Removes one trailing slash, "/home/me/" becoming "/home/me", so that later comparisons and joins
// see one form. In merge mode it also keeps existing_folder_ equal to the field.
void DownloadRepoDialog::setDirectoryText(const QString &text)
{
    QString dir = text;
    if (dir.endsWith('/'))
        dir.chop(1);
    directory_->setText(dir);
    if (merge_mode_)
        existing_folder_ = dir;
}

void DownloadRepoDialog::updateSyncMode()
{
    // With the link hidden the user can't get back into merge mode, so the return may leave its
    // text unset.
    if (account_.serverInfo.disableSyncWithAnyFolder) {
        merge_mode_ = false;
        sync_with_existing_ = false;
        operation_text_->setVisible(false);
        switch_mode_hint_->setVisible(false);
        return;
    }
    // The link names the mode it leads to, not the current one.
    const QString link = QString("<a style=\"color:") + "#00E6E3" + "\" href=\"#\">%1</a>";
    QString link_text;
    if (merge_mode_) {
        link_text = tr("create a new sync folder");
        sync_with_existing_ = true;
        operation_text_->setText(tr("Sync with this existing folder:"));
        // Brings back the folder last used in merge mode, over whatever the field holds now.
        if (!existing_folder_.isEmpty())
            setDirectoryText(existing_folder_);
    } else {
        operation_text_->setText(repo_.isSubfolder() ? tr("Sync this folder to:")
                                                     : tr("Sync this library to:"));
        sync_with_existing_ = false;
        link_text = tr("sync with an existing folder");
    }
    switch_mode_hint_->setText(QString("%1 %2").arg(tr("or"), link.arg(link_text)));
}

// For the library "Docs", switching to merge mode turns "/home/me/Sync" into "/home/me/Sync/Docs",
// and switching back removes the last part again. A path that ends in another name, such as
// "/data/Old", is left as it is on the way back.
void DownloadRepoDialog::switchMode()
{
    merge_mode_ = !merge_mode_;
    const QString text = directory_->text().trimmed();
    if (!text.isEmpty()) {
        // Writes to the field directly: setDirectoryText() would overwrite existing_folder_ in
        // merge mode before updateSyncMode() below could restore it.
        if (merge_mode_)
            directory_->setText(pathJoin(text, repo_.name));
        else if (getBaseName(text) == repo_.name)
            directory_->setText(getParentPath(text));
    }
    updateSyncMode();
}

// The chooser opens at the configured folder, whatever the field shows.
void DownloadRepoDialog::chooseDirAction()
{
    // Empty too when the chooser went with this dialog.
    const QString dir =
        chooseFolder(this, tr("Please choose a folder"), nimbApplet->configurator()->worktreeDir());
    if (!dir.isEmpty())
        setDirectoryText(dir);
}

// Finds a free name and creates the folder in the same step: for "Docs" it tries "Docs", "Docs-1"
// and so on up to "Docs-18". A name that exists or can't be created is passed over. An empty
// result means that all attempts failed.
QString DownloadRepoDialog::makeAlternativeFolder(const QString &parent) const
{
    QDir dir(parent);
    for (int i = 0; i <= kAlternativeNames; ++i) {
        const QString name = i == 0 ? repo_.name : QString("%1-%2").arg(repo_.name).arg(i);
        if (dir.exists(name) || !dir.mkdir(name))
            continue;
        return dir.absoluteFilePath(name);
    }
    return QString();
}

// Besides checking, this decides where the files go. On true, sync_with_existing_ false means a
// new folder below the chosen one. If it is true, the target is existing_folder_, or the library's
// name below the chosen folder when existing_folder_ is empty.
bool DownloadRepoDialog::validateInputs()
{
    // In merge mode this also copies the path into existing_folder_, which switchMode() may have
    // left empty.
    setDirectoryText(directory_->text().trimmed());
    if (!isSafeFolderName(repo_.name)) {
        nimbApplet->warningBox(
            tr("Library name contains invalid characters such as ':', '*', '|', '?'"));
        return false;
    }
    const QString dir = directory_->text();
    if (dir.isEmpty()) {
        nimbApplet->warningBox(tr("Please choose the folder to sync."));
        return false;
    }
    const QString worktree = nimbApplet->configurator()->worktreeDir();
    // The configured folder itself has to pass before the relative path is looked at: relative to
    // itself it is ".", which the test below would refuse.
    if (account_.serverInfo.disableSyncWithAnyFolder && dir != worktree) {
        const QString relative = QDir(worktree).relativeFilePath(QFileInfo(dir).absoluteFilePath());
        if (relative.startsWith('.')) {
            nimbApplet->warningBox(
                tr("Your organization disables putting a library outside %1 folder.")
                    .arg(getBrand()));
            return false;
        }
    }
    if (repo_.encrypted) {
        password_->setText(password_->text().trimmed());
        if (password_->text().isEmpty()) {
            nimbApplet->warningBox(tr("Please enter the password"));
            return false;
        }
    }
    if (!QDir(dir).exists()) {
        nimbApplet->warningBox(tr("The folder does not exist"));
        return false;
    }
    // The chosen folder is itself the target and already stands in existing_folder_; what follows
    // deals with a folder to be made below it.
    if (merge_mode_)
        return true;

    // Forgets the outcome of an earlier OK. Otherwise an alternative folder picked then would be
    // used again, even after the user chose another place.
    sync_with_existing_ = false;
    existing_folder_.clear();
    const QString target = QDir(dir).absoluteFilePath(repo_.name);
    const QFileInfo target_info(target);
    if (!target_info.exists())
        return true;
    sync_with_existing_ = true;
    if (target_info.isFile()) {
        nimbApplet->warningBox(
            tr("Conflicting with existing file \"%1\", please choose a different folder.")
                .arg(target));
        return false;
    }
    // Refreshed first, so that a library added since the last refresh is noticed too.
    RepoService::instance()->refreshLocalRepoList();
    for (const LocalRepo &local : RepoService::instance()->localRepos()) {
        // QFileInfo compares the files the paths lead to rather than their spelling, so "/a/./b"
        // matches "/a/b".
        if (QFileInfo(local.worktree) == target_info) {
            nimbApplet->warningBox(
                tr("Conflicting with existing library \"%1\", please choose a different folder.")
                    .arg(local.name));
            return false;
        }
    }
    // The caller agreed to the merge beforehand through setMergeWithExisting().
    if (merge_without_asking_)
        return true;
    // The box shows rich text, so the path is escaped; a "<" in a folder name would otherwise be
    // read as markup.
    const QString question =
        tr("The folder \"%1\" already exists. Are you sure to sync with it (contents will be "
           "merged)?")
            .arg(target.toHtmlEscaped()) +
        QString("<br/><br/><small>%1</small>")
            .arg(tr("Click No to sync with a new folder instead"));
    // The box runs its own event loop, in which this dialog can be deleted. No member may be
    // touched afterwards until self has been checked.
    const QPointer<DownloadRepoDialog> self(this);
    const QMessageBox::StandardButton answer =
        nimbApplet->yesNoCancelBox(question, this, QMessageBox::Yes, Qt::RichText);
    if (!self)
        return false;
    // existing_folder_ stays empty here, and the success handler then builds the target from the
    // library's name.
    if (answer == QMessageBox::Yes)
        return true;
    // Cancel, or closing the box, gives up this attempt without changing anything on disk.
    if (answer != QMessageBox::No)
        return false;
    const QString alternative = makeAlternativeFolder(dir);
    if (alternative.isEmpty()) {
        nimbApplet->warningBox(tr("Unable to find an alternative folder name"));
        return false;
    }
    // The alternative has just been created, so it counts as an existing folder:
    // sync_with_existing_ stays true and the daemon syncs with exactly this path.
    existing_folder_ = alternative;
    return true;
}

void DownloadRepoDialog::onOkBtnClicked()
{
    if (!validateInputs())
        return;
    setInputsEnabled(false);
    // A request left from a failed attempt is still held here and has to go before the pointer is
    // overwritten.
    if (request_)
        request_->deleteLater();
    request_ = new DownloadRepoRequest(account_, repo_.id, repo_.readonly);
    connect(request_, &DownloadRepoRequest::success, this,
            &DownloadRepoDialog::onDownloadRepoRequestSuccess);
    connect(request_, &DownloadRepoRequest::failed, this,
            &DownloadRepoDialog::onDownloadRepoRequestFailed);
    request_->send();
}

void DownloadRepoDialog::onDownloadRepoRequestSuccess(const RepoDownloadInfo &info)
{
    QString folder = directory_->text();
    // A plain library gets no password at all: the daemon takes any given
    // one, even an empty one, as the sign of an encrypted library.
    const QString password = repo_.encrypted ? password_->text() : QString();
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    QString error;
    // Starts as a failure, so that a missing daemon connection takes the error path.
    int ret = -1;
    // The two calls take different folders. With "/home/me/Sync" chosen and the library "Docs",
    // cloneRepo() gets the target itself, "/home/me/Sync/Docs" or an alternative such as
    // "/home/me/Sync/Docs-1", while downloadRepo() gets the parent "/home/me/Sync".
    if (sync_with_existing_) {
        folder = !existing_folder_.isEmpty() ? existing_folder_
                                             : QDir(folder).absoluteFilePath(repo_.name);
        if (rpc)
            ret = rpc->cloneRepo(info.repo_id, info.repo_version, repo_.name, folder, info.token,
                                 password, info.magic, info.email, info.random_key,
                                 info.enc_version, info.more_info, &error);
    } else if (rpc) {
        ret = rpc->downloadRepo(info.repo_id, info.repo_version, repo_.name, folder, info.token,
                                password, info.magic, info.email, info.random_key, info.enc_version,
                                info.more_info, &error);
    }
    if (ret < 0) {
        warnThenEnableInputs(
            tr("Failed to add download task:\n %1").arg(translateCloneError(error, folder)));
        return;
    }
    // No box is opened on this path, so closing directly from the request's signal starts no
    // nested loop.
    done(QDialog::Accepted);
}

void DownloadRepoDialog::onDownloadRepoRequestFailed(const ApiError &error)
{
    warnThenEnableInputs(tr("Failed to get repo download information:\n%1").arg(error.toString()));
}

void DownloadRepoDialog::warnThenEnableInputs(const QString &text)
{
    // Not inside the request's signal: in the box's nested loop the window
    // that parents this dialog may close and free it, and the request with
    // it, which must not happen while the request is still emitting.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            // The same danger remains inside the box, so the inputs are reopened only if the
            // dialog outlived it. If it is destroyed before the queued call runs, Qt drops the
            // call.
            const QPointer<DownloadRepoDialog> self(this);
            nimbApplet->warningBox(text, this);
            if (self)
                setInputsEnabled(true);
        },
        Qt::QueuedConnection);
}

void DownloadRepoDialog::startResync()
{
    // Calls the slot directly, which works although setResyncMode() has disabled the OK button.
    if (resync_mode_)
        onOkBtnClicked();
}
