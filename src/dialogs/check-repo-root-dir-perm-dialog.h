// Finds out whether the user may write into the top folder of a library
// before a dropped file is uploaded there: the library list's read-only
// flag is only a hint, the root listing tells. Shows itself only when the
// answer is slow; the caller reads the result after finished(), which comes
// exactly once (an answer, a failure or Cancel): listings that arrive after
// the end are not heard. GUI thread only.
#pragma once

#include "account.h"
#include "server-api/server-repo.h"

#include <QProgressDialog>

class DataManager;
class DataManagerNotify;
class QLabel;
class QProgressBar;

class CheckRepoRootDirPermDialog : public QProgressDialog
{
    Q_OBJECT
public:
    CheckRepoRootDirPermDialog(const Account &account, const ServerRepo &repo,
                               const QString &local_path, QWidget *parent = nullptr);
    ~CheckRepoRootDirPermDialog() override;

    const ServerRepo &repo() const { return repo_; }
    const QString &localPath() const { return local_path_; }
    bool hasWritePerm() const { return has_write_perm_; }

public Q_SLOTS:
    void done(int r) override;

private Q_SLOTS:
    void checkPerm();
    void onGetDirentsSuccess(bool readonly);
    void onGetDirentsFailed();

private:
    void answer(bool writable);

    ServerRepo repo_;
    QString local_path_;
    bool has_write_perm_ = false;
    bool ended_ = false;
    QLabel *progress_label_;
    QLabel *checking_label_;
    QProgressBar *progress_bar_;
    DataManager *data_mgr_;
    DataManagerNotify *notify_;
};
