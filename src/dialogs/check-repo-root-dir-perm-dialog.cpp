#include "check-repo-root-dir-perm-dialog.h"

#include "file-browser/data-manager-notify.h"
#include "file-browser/data-manager.h"
#include "nimbrel-applet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

CheckRepoRootDirPermDialog::CheckRepoRootDirPermDialog(const Account &account,
                                                       const ServerRepo &repo,
                                                       const QString &local_path, QWidget *parent)
    : QProgressDialog(parent), repo_(repo), local_path_(local_path),
      data_mgr_(nimbApplet->dataManager()), notify_(new DataManagerNotify(repo.id))
{
    Q_UNUSED(account);
    setObjectName("CheckRepoRootDirPermDialog");
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(":/images/nimbrel.png"));

    progress_label_ = new QLabel(this);
    progress_bar_ = new QProgressBar(this);
    checking_label_ = new QLabel(tr("Checking Permission"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(layout->contentsMargins().left(), 0,
                               layout->contentsMargins().right(), 6);
    layout->addWidget(progress_label_);
    layout->addWidget(progress_bar_);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 6);
    row->addWidget(checking_label_);
    row->addWidget(spacer);
    row->addWidget(cancel);
    layout->addLayout(row);
    // The progress dialog takes these over and places none of them itself,
    // so the layout above decides where they go.
    setLabel(progress_label_);
    setBar(progress_bar_);
    setCancelButton(cancel);
    setValue(minimum());

    connect(notify_, &DataManagerNotify::getDirentsSuccess, this,
            &CheckRepoRootDirPermDialog::onGetDirentsSuccess);
    connect(notify_, &DataManagerNotify::getDirentsFailed, this,
            &CheckRepoRootDirPermDialog::onGetDirentsFailed);
    // The progress dialog's own Cancel only hides it; the caller hears of
    // the end through finished(), so Cancel rejects.
    connect(this, &QProgressDialog::canceled, this, &CheckRepoRootDirPermDialog::reject);
    QTimer::singleShot(0, this, &CheckRepoRootDirPermDialog::checkPerm);
}

CheckRepoRootDirPermDialog::~CheckRepoRootDirPermDialog()
{
    delete notify_;
}

void CheckRepoRootDirPermDialog::done(int r)
{
    // One outcome only: the caller uploads or refuses on every finished(),
    // and a box it shows on the first runs an event loop in which the late
    // root listing, or a listing of the library an open browser window
    // asked for, would end the check a second time.
    if (ended_)
        return;
    ended_ = true;
    disconnect(notify_, nullptr, this, nullptr);
    if (r != QDialog::Accepted)
        has_write_perm_ = false;
    QProgressDialog::done(r);
}

void CheckRepoRootDirPermDialog::answer(bool writable)
{
    if (ended_)
        return;
    // setValue runs events once the dialog was shown: no second answer may
    // come in meanwhile.
    disconnect(notify_, nullptr, this, nullptr);
    has_write_perm_ = writable;
    setValue(maximum());
    accept();
}

void CheckRepoRootDirPermDialog::checkPerm()
{
    if (ended_)
        return;
    QList<NimbDirent> dirents;
    bool readonly = false;
    if (data_mgr_->getDirents(repo_.id, "/", &dirents, &readonly)) {
        answer(!readonly);
        return;
    }
    data_mgr_->getDirentsFromServer(repo_.id, "/");
}

void CheckRepoRootDirPermDialog::onGetDirentsSuccess(bool readonly)
{
    answer(!readonly);
}

void CheckRepoRootDirPermDialog::onGetDirentsFailed()
{
    answer(false);
}
