/*
 * Checks a folder, a name and an optional password, has the server make a library from them, then
 * has the local daemon sync that library with the folder. OK runs createAction(), where
 * validateInputs() copies the fields into path_, name_ and password_; the request's answer then
 * arrives in createSuccess() or createFailed(). Those copies, not the widgets, feed both the
 * request and the daemon call. The inputs are locked while a request runs, so a second one can't
 * be started beside it. Once created_ is filled, a further OK skips the server and goes straight
 * to the daemon.
 */
#include "create-repo-dialog.h"

#include "account-manager.h"
#include "dialogs/download-repo-dialog.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/api-error.h"
#include "server-api/repo-requests.h"
#include "utils/paint-utils.h"
#include "views/repos-tab.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace
{

// Packs a version into one integer so that two versions compare with a plain "<". Minor and patch
// get ten bits each, so the order holds while both stay below 1024: 4.3.9 gives 4194304 + 3072 + 9
// = 4197385, which is below 4.4.0 with 4194304 + 4096 = 4198400.
int versionNumber(int major, int minor, int patch)
{
    return (major << 20) + (minor << 10) + patch;
}

} // namespace

CreateRepoDialog::CreateRepoDialog(const Account &account, const QString &path, ReposTab *repos_tab,
                                   QWidget *parent)
    : QDialog(parent), path_(path), account_(account), repos_tab_(repos_tab)
{
    setObjectName("CreateRepoDialog");
    setWindowTitle(tr("Create a library"));
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(550, 330);

    auto *frame = new QFrame(this);
    frame->setObjectName("mFrame");
    auto *path_label = new QLabel(tr("Path:"), frame);
    path_label->setObjectName("label_4");
    directory_ = new QLineEdit(path_, frame);
    directory_->setObjectName("mDirectory");
    choose_dir_btn_ = new QPushButton(tr("Choose"), frame);
    choose_dir_btn_->setObjectName("mChooseDirBtn");
    auto *name_label = new QLabel(tr("Name:"), frame);
    name_label->setObjectName("nameLabel");
    // The last part of the path is the suggested name: "/home/me/Photos" gives "Photos".
    name_edit_ = new QLineEdit(QDir(path_).dirName(), frame);
    name_edit_->setObjectName("mName");
    encrypted_ = new QCheckBox(tr("encrypted"), frame);
    encrypted_->setObjectName("mEncrypteCheckBox");
    auto *tip = new QLabel(tr("For security reasons, the password for the encrypted library is "
                              "not stored on the server. If you forget it, you will not be able "
                              "to recover the password."),
                           frame);
    tip->setObjectName("mTipLabel");
    tip->setTextFormat(Qt::PlainText);
    tip->setWordWrap(true);
    auto *password_label = new QLabel(tr("Password:"), frame);
    password_label->setObjectName("mPasswordLabel");
    password_edit_ = new QLineEdit(frame);
    password_edit_->setObjectName("mPassword");
    password_edit_->setEchoMode(QLineEdit::Password);
    // The box starts unticked and toggled() fires on a change only, so the starting state of both
    // password fields has to be set by hand.
    password_edit_->setEnabled(false);
    auto *again_label = new QLabel(tr("Password Again:"), frame);
    again_label->setObjectName("mPasswordAgainLabel");
    password_again_ = new QLineEdit(frame);
    password_again_->setObjectName("mPasswordAgain");
    password_again_->setEchoMode(QLineEdit::Password);
    password_again_->setEnabled(false);

    auto *grid = new QGridLayout(frame);
    auto *dir_row = new QHBoxLayout;
    dir_row->addWidget(directory_, 1);
    dir_row->addWidget(choose_dir_btn_);
    grid->addWidget(path_label, 0, 0);
    grid->addLayout(dir_row, 0, 1);
    grid->addWidget(name_label, 1, 0);
    grid->addWidget(name_edit_, 1, 1);
    grid->addWidget(encrypted_, 2, 1);
    grid->addWidget(tip, 3, 1);
    grid->addWidget(password_label, 4, 0);
    grid->addWidget(password_edit_, 4, 1);
    grid->addWidget(again_label, 5, 0);
    grid->addWidget(password_again_, 5, 1);

    status_text_ = new QLabel(this);
    status_text_->setObjectName("mStatusText");
    ok_btn_ = new QPushButton(tr("OK"), this);
    ok_btn_->setObjectName("mOkBtn");
    ok_btn_->setDefault(true);
    cancel_btn_ = new QPushButton(tr("Cancel"), this);
    cancel_btn_->setObjectName("mCancelBtn");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(status_text_, 1);
    buttons->addWidget(ok_btn_);
    buttons->addWidget(cancel_btn_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(5);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(encrypted_, &QCheckBox::toggled, password_edit_, &QLineEdit::setEnabled);
    connect(encrypted_, &QCheckBox::toggled, password_again_, &QLineEdit::setEnabled);
    connect(choose_dir_btn_, &QPushButton::clicked, this, &CreateRepoDialog::chooseDirAction);
    connect(ok_btn_, &QPushButton::clicked, this, &CreateRepoDialog::createAction);
    connect(cancel_btn_, &QPushButton::clicked, this, &CreateRepoDialog::reject);

    // Centres the dialog by the size set above: half of 550 x 330 is (274, 164), so a screen
    // centre of (959, 539) puts the top left corner at (685, 375).
    const QRect screen = getScreenSize(0);
    move(screen.center() - rect().center());
}

CreateRepoDialog::~CreateRepoDialog()
{
    // Covers a dialog destroyed without done(), and the accepted case, in which done() leaves the
    // request alone.
    releaseRequest();
}

void CreateRepoDialog::releaseRequest()
{
    if (!request_)
        return;
    // Disconnecting comes first because deleteLater() frees the request only when the event loop
    // gets to it; until then it could still deliver an answer. Deferred deletion also allows this
    // call from a slot that the request itself is running.
    request_->disconnect(this);
    request_->deleteLater();
    request_ = nullptr;
}

void CreateRepoDialog::done(int result)
{
    // Closed while the server works: its answer must not start a sync the
    // user walked away from.
    if (result != QDialog::Accepted)
        releaseRequest();
    QDialog::done(result);
}

void CreateRepoDialog::setInputsEnabled(bool enabled)
{
    ok_btn_->setEnabled(enabled);
    choose_dir_btn_->setEnabled(enabled);
    directory_->setEnabled(enabled);
    // Cancel is not touched here, so the user can leave while the server works. The name, the
    // encryption choice and the password belong to a library that already exists once created_ is
    // set, so they stay locked from then on.
    const bool editable = enabled && !created_;
    name_edit_->setEnabled(editable);
    encrypted_->setEnabled(editable);
    // Enabling these without looking at the box would open the password fields for a plain
    // library, as the toggled() connections act only when the box changes.
    password_edit_->setEnabled(editable && encrypted_->isChecked());
    password_again_->setEnabled(editable && encrypted_->isChecked());
}

void CreateRepoDialog::chooseDirAction()
{
    // Empty too when the chooser went with this dialog.
    const QString dir = chooseFolder(this, tr("Please choose a directory"), directory_->text());
    if (dir.isEmpty())
        return;
    directory_->setText(dir);
    // Replaces a name typed earlier. After the library exists this changes just the shown text:
    // the daemon call takes the name from the server's answer.
    name_edit_->setText(QDir(dir).dirName());
}

// The text names whatever path_ holds, so path_ must already be the folder the daemon refused when
// this is called.
QString CreateRepoDialog::translateErrorMsg(const QString &error) const
{
    return translateCloneError(error, path_);
}

// Stops at the first problem, tells the user and returns false. The local checks run before the
// daemon is asked. On true, name_, path_ and password_ hold the values for this attempt, and the
// later steps rely on them without reading the fields again.
bool CreateRepoDialog::validateInputs()
{
    const QString folder = directory_->text();
    if (folder.isEmpty()) {
        nimbApplet->warningBox(tr("Please choose the directory to sync"), this);
        return false;
    }
    // A path to an ordinary file fails here too, since QDir::exists() is true for directories
    // only.
    if (!QDir(folder).exists()) {
        nimbApplet->warningBox(tr("The folder %1 does not exist").arg(folder), this);
        return false;
    }
    if (name_edit_->text().trimmed().isEmpty()) {
        nimbApplet->warningBox(tr("Please enter the name"), this);
        return false;
    }
    if (encrypted_->isChecked()) {
        // The trimmed text goes back into the fields, so what is compared and used is what they
        // hold: " abc " becomes "abc", and a password of blanks alone counts as empty.
        password_edit_->setText(password_edit_->text().trimmed());
        password_again_->setText(password_again_->text().trimmed());
        if (password_edit_->text().isEmpty() || password_again_->text().isEmpty()) {
            nimbApplet->warningBox(tr("Please enter the password"), this);
            return false;
        }
        if (password_edit_->text() != password_again_->text()) {
            nimbApplet->warningBox(tr("Passwords don't match"), this);
            return false;
        }
        password_ = password_edit_->text();
    } else {
        // Drops a password kept from an earlier attempt, in case the user has unticked the box
        // since.
        password_ = QString();
    }
    QString error;
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    // Without a daemon connection error stays empty, which leads to the "Unknown error" text
    // below.
    if (!rpc || rpc->checkPathForClone(folder, &error) < 0) {
        // The path member names the folder in the translated texts.
        path_ = folder;
        nimbApplet->warningBox(error.isEmpty() ? tr("Unknown error") : translateErrorMsg(error),
                               this);
        return false;
    }
    name_ = name_edit_->text().trimmed();
    path_ = folder;
    return true;
}

void CreateRepoDialog::createAction()
{
    if (!validateInputs())
        return;
    status_text_->setText(tr("Creating..."));
    setInputsEnabled(false);
    releaseRequest();
    // The new folder has passed validateInputs() and path_ holds it, so the stored answer can be
    // replayed as if it had just arrived.
    if (created_) {
        createSuccess(*created_);
        return;
    }

    const ServerInfo &server = account_.serverInfo;
    // Here the server gets the password itself, null for a plain library. From 4.4.0 on an
    // encrypted library takes the other branch: the key material is generated on this computer and
    // the request carries the results without the password.
    if (password_.isEmpty() || versionNumber(server.majorVersion, server.minorVersion,
                                             server.patchVersion) < versionNumber(4, 4, 0)) {
        request_ = new CreateRepoRequest(account_, name_, name_, password_);
    } else {
        // QUuid writes 38 characters with braces around the id; taking 36 from position 1 leaves
        // the bare id. It is chosen before the library exists because the key generation below
        // needs it.
        const QString repo_id = QUuid::createUuid().toString().mid(1, 36);
        const ServerInfo current = nimbApplet->accountManager()->currentAccount().serverInfo;
        const int enc_version = current.encryptedLibraryVersion;
        const QString &algo = current.encryptedLibraryPwdHashAlgo;
        const QString &params = current.encryptedLibraryPwdHashParams;
        if (enc_version <= 1) {
            nimbApplet->warningBox(
                tr("Creating a library with encryption version less than 2 is not supported"),
                this);
            // No request was sent, so no slot will run to undo the "Creating..." state; each early
            // return has to do it here.
            status_text_->clear();
            setInputsEnabled(true);
            return;
        }
        QString magic, pwd_hash, random_key, salt;
        const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
        if (!rpc || rpc->generateMagicAndRandomKey(enc_version, repo_id, password_, algo, params,
                                                   &magic, &pwd_hash, &random_key, &salt) < 0) {
            nimbApplet->warningBox(tr("Failed to generate encryption key for this library"), this);
            status_text_->clear();
            setInputsEnabled(true);
            return;
        }
        // Versions 3 and 4 hand the generated salt to the server; the others use the constructor
        // that has no salt argument.
        if (enc_version == 3 || enc_version == 4)
            request_ = new CreateRepoRequest(account_, name_, name_, enc_version, repo_id, magic,
                                             random_key, salt, algo, params, pwd_hash);
        else
            request_ = new CreateRepoRequest(account_, name_, name_, enc_version, repo_id, magic,
                                             random_key, algo, params, pwd_hash);
    }
    // Connected before send(), so that no answer can come before the slots are in place.
    connect(request_, &CreateRepoRequest::success, this, &CreateRepoDialog::createSuccess);
    connect(request_, &CreateRepoRequest::failed, this, &CreateRepoDialog::createFailed);
    request_->send();
}

void CreateRepoDialog::createSuccess(const RepoDownloadInfo &info)
{
    // Stored before the daemon is asked: if it refuses, the next OK must find the library here.
    created_ = info;
    QString error;
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    if (!rpc || rpc->cloneRepo(info.repo_id, info.repo_version, info.repo_name, path_, info.token,
                               password_, info.magic, info.email, info.random_key, info.enc_version,
                               info.more_info, &error) < 0) {
        nimbApplet->warningBox(
            tr("Failed to add download task:\n %1").arg(translateErrorMsg(error)), this);
        // As created_ is set by now, this reopens the folder controls and OK but not the name or
        // password. The password field keeps its text, so a retry validates the same password
        // again.
        setInputsEnabled(true);
        return;
    }
    // The dialog may have been opened without a tab to refresh.
    if (repos_tab_)
        repos_tab_->refresh();
    done(QDialog::Accepted);
}

void CreateRepoDialog::createFailed(const ApiError &error)
{
    status_text_->clear();
    nimbApplet->warningBox(tr("Failed to create library on the server:\n%1").arg(error.toString()),
                           this);
    // created_ is still empty after a server failure, so every field opens again and the next OK
    // sends a fresh request.
    setInputsEnabled(true);
}
