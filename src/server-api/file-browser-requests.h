// The REST requests with which the client works on a library's files and
// folders without syncing it: listings, download and upload addresses,
// create, rename, delete, lock, copy and move (at once or as a server task),
// share, upload and internal links, resumable-upload offsets and lock owners.
// Each is a NimbrelApiRequest with the account's token: created with new on
// the GUI thread, its success(...) and failed(...) connected, sent, and
// released by its creator with deleteLater() once it has reported. A class
// that reads nothing from its reply succeeds for every status below 400.
//
// Decided beyond the plain rules: a listing whose "oid" header is not 40
// characters long or whose body is no JSON reports through the listing's own
// failed(error, repo_id); the task starts and QueryAsyncOperationProgress fail
// with the JSON error on a body that is no JSON (a task that never answers
// would leave the browser waiting); GetFileLockInfoRequest relays both failures
// of its inner listing. Download and upload addresses come back quoted.
#pragma once

#include "account.h"
#include "server-api/api-request.h"
#include "server-api/nimb-dirent.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// GET "api2/repos/<id>/dir/?p=": one folder of a library. A reply whose
// "oid" header is not 40 characters, or whose body is no JSON, reports
// through the two-argument failed(error, repo_id); network and HTTP
// failures through the shared one.
class GetDirentsRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetDirentsRequest(const Account &account, const QString &repo_id, const QString &path);

    const QString &repoId() const { return repo_id_; }
    const QString &path() const { return path_; }
    // The "dir_perm" of the last reply was exactly "r".
    bool readonly() const { return readonly_; }

Q_SIGNALS:
    void success(bool current_readonly, const QList<NimbDirent> &dirents, const QString &repo_id);
    void failed(const ApiError &error, const QString &repo_id);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString repo_id_;
    QString path_;
    bool readonly_ = false;
};

// GET "api2/repos/<id>/file/?p=": a download address, sent as a quoted URL;
// the "oid" header (the file version behind it) becomes fileId().
class GetFileDownloadLinkRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetFileDownloadLinkRequest(const Account &account, const QString &repo_id, const QString &path);

    const QString &fileId() const { return file_id_; }

Q_SIGNALS:
    void success(const QString &url);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString file_id_;
};

// GET "api/v2.1/share-links/?repo_id=..&path=..": the entry's first share
// link ("" when it has none). The path is written into the address as
// given, so callers percent-encode it first.
class GetSharedLinkRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetSharedLinkRequest(const Account &account, const QString &repo_id, const QString &path);

    const QString &repoId() const { return repo_id_; }
    const QString &path() const { return path_; }

Q_SIGNALS:
    void success(const QString &url);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString repo_id_;
    QString path_;
};

// POST "api/v2.1/share-links/": a new share link of a percent-encoded path,
// with a password and an expiry in days when they are not empty. On an HTTP
// error the body's "error_msg" is kept as errorMsg() before failed.
class CreateSharedLinkRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    CreateSharedLinkRequest(const Account &account, const QString &repo_id, const QString &path,
                            const QString &password, const QString &expire_days);

    const QString &errorMsg() const { return error_msg_; }

Q_SIGNALS:
    void success(const QString &url);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
    void onHttpError(int code);

private:
    QString error_msg_;
};

// POST "api2/repos/<id>/dir/?p=" with "operation" "mkdir".
class CreateDirectoryRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    CreateDirectoryRequest(const Account &account, const QString &repo_id, const QString &path,
                           bool create_parents = false);

    const QString &repoId() const { return repo_id_; }
    const QString &path() const { return path_; }
    bool createParents() const { return create_parents_; }

Q_SIGNALS:
    void success(const QString &repo_id);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString repo_id_;
    QString path_;
    bool create_parents_;
};

// GET "api2/repos/<id>/upload-link/" (a new file) or ".../update-link/"
// (a new version of one), "p" = the folder or file; a quoted URL.
class GetFileUploadLinkRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetFileUploadLinkRequest(const Account &account, const QString &repo_id, const QString &path,
                             bool use_upload = true);

Q_SIGNALS:
    void success(const QString &url);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// POST "api2/repos/<id>/file/" or ".../dir/" with "operation" "rename".
class RenameDirentRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    RenameDirentRequest(const Account &account, const QString &repo_id, const QString &path,
                        const QString &new_name, bool is_file = true);

    bool isFile() const { return is_file_; }
    const QString &repoId() const { return repo_id_; }
    const QString &path() const { return path_; }
    const QString &newName() const { return new_name_; }

Q_SIGNALS:
    void success(const QString &repo_id);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    bool is_file_;
    QString repo_id_;
    QString path_;
    QString new_name_;
};

// DELETE "api2/repos/<id>/file/" or ".../dir/", "p" = the entry.
class RemoveDirentRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    RemoveDirentRequest(const Account &account, const QString &repo_id, const QString &path,
                        bool is_file = true);

    bool isFile() const { return is_file_; }
    const QString &repoId() const { return repo_id_; }
    const QString &path() const { return path_; }

Q_SIGNALS:
    void success(const QString &repo_id);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    bool is_file_;
    QString repo_id_;
    QString path_;
};

// DELETE "api/v2.1/repos/batch-delete-item/": several entries of one folder.
class RemoveDirentsRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    RemoveDirentsRequest(const Account &account, const QString &repo_id, const QString &parent_path,
                         const QStringList &names);

    const QString &repoId() const { return repo_id_; }
    const QString &parentPath() const { return parent_path_; }
    const QStringList &names() const { return names_; }

Q_SIGNALS:
    void success(const QString &repo_id);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString repo_id_;
    QString parent_path_;
    QStringList names_;
};

// GET "api/v2.1/query-copy-move-progress/?task_id=": success() once the
// task has succeeded, failed(HTTP 500) once it failed ("operation failed"),
// nothing while it runs; a body that is no JSON fails with the JSON error.
class QueryAsyncOperationProgress : public NimbrelApiRequest
{
    Q_OBJECT
public:
    QueryAsyncOperationProgress(const Account &account, const QString &task_id);

Q_SIGNALS:
    void success();

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// The task-starting requests' common reply: the JSON string "task_id". A
// body that is no JSON fails with the JSON error, so the browser never
// waits for a task that did not start.
class AsyncTaskRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    using NimbrelApiRequest::NimbrelApiRequest;

Q_SIGNALS:
    void success(const QString &task_id);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;
};

// POST "api/v2.1/copy-move-task/": one entry copied or moved by a server
// task; `operation` "copy" or "move", `dirent_type` "DIR" or "FILE".
class AsyncCopyAndMoveOneItemRequest : public AsyncTaskRequest
{
    Q_OBJECT
public:
    AsyncCopyAndMoveOneItemRequest(const Account &account, const QString &src_repo_id,
                                   const QString &src_parent_dir, const QString &src_dirent_name,
                                   const QString &dst_repo_id, const QString &dst_parent_dir,
                                   const QString &operation, const QString &dirent_type);

    const Account &account() const { return account_; }
    const QString &srcRepoId() const { return src_repo_id_; }
    const QString &srcParentDir() const { return src_parent_dir_; }
    const QString &srcDirentName() const { return src_dirent_name_; }
    const QString &dstRepoId() const { return dst_repo_id_; }
    const QString &dstParentDir() const { return dst_parent_dir_; }
    const QString &operation() const { return operation_; }
    const QString &direntType() const { return dirent_type_; }

private:
    Account account_;
    QString src_repo_id_;
    QString src_parent_dir_;
    QString src_dirent_name_;
    QString dst_repo_id_;
    QString dst_parent_dir_;
    QString operation_;
    QString dirent_type_;
};

// The two batch tasks: the entries of one folder (name to kind; the kinds
// are not sent) copied or moved into a folder of a library.
class AsyncBatchItemsRequest : public AsyncTaskRequest
{
    Q_OBJECT
public:
    const Account &account() const { return account_; }
    const QString &srcRepoId() const { return src_repo_id_; }
    const QString &srcParentDir() const { return src_parent_dir_; }
    const QMap<QString, int> &srcDirents() const { return src_dirents_; }
    const QString &dstRepoId() const { return dst_repo_id_; }
    const QString &dstParentDir() const { return dst_parent_dir_; }

protected:
    AsyncBatchItemsRequest(const char *route, const Account &account, const QString &src_repo_id,
                           const QString &src_parent_dir, const QMap<QString, int> &src_dirents,
                           const QString &dst_repo_id, const QString &dst_parent_dir);

private:
    Account account_;
    QString src_repo_id_;
    QString src_parent_dir_;
    QMap<QString, int> src_dirents_;
    QString dst_repo_id_;
    QString dst_parent_dir_;
};

// POST "api/v2.1/repos/async-batch-copy-item/".
class AsyncCopyMultipleItemsRequest : public AsyncBatchItemsRequest
{
    Q_OBJECT
public:
    AsyncCopyMultipleItemsRequest(const Account &account, const QString &src_repo_id,
                                  const QString &src_parent_dir,
                                  const QMap<QString, int> &src_dirents, const QString &dst_repo_id,
                                  const QString &dst_parent_dir);
};

// POST "api/v2.1/repos/async-batch-move-item/".
class AsyncMoveMultipleItemsRequest : public AsyncBatchItemsRequest
{
    Q_OBJECT
public:
    AsyncMoveMultipleItemsRequest(const Account &account, const QString &src_repo_id,
                                  const QString &src_parent_dir,
                                  const QMap<QString, int> &src_dirents, const QString &dst_repo_id,
                                  const QString &dst_parent_dir);
};

// The two batches done while the server answers; success carries the
// destination library.
class SyncBatchItemsRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    const QString &srcRepoId() const { return src_repo_id_; }
    const QString &srcParentDir() const { return src_parent_dir_; }
    const QStringList &srcFileNames() const { return src_file_names_; }
    const QString &dstRepoId() const { return dst_repo_id_; }

Q_SIGNALS:
    void success(const QString &dst_repo_id);

protected:
    SyncBatchItemsRequest(const char *route, const Account &account, const QString &src_repo_id,
                          const QString &src_parent_dir, const QStringList &src_file_names,
                          const QString &dst_repo_id, const QString &dst_parent_dir);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString src_repo_id_;
    QString src_parent_dir_;
    QStringList src_file_names_;
    QString dst_repo_id_;
};

// POST "api/v2.1/repos/sync-batch-copy-item/".
class CopyMultipleFilesRequest : public SyncBatchItemsRequest
{
    Q_OBJECT
public:
    CopyMultipleFilesRequest(const Account &account, const QString &src_repo_id,
                             const QString &src_parent_dir, const QStringList &src_file_names,
                             const QString &dst_repo_id, const QString &dst_parent_dir);
};

// POST "api/v2.1/repos/sync-batch-move-item/".
class MoveMultipleFilesRequest : public SyncBatchItemsRequest
{
    Q_OBJECT
public:
    MoveMultipleFilesRequest(const Account &account, const QString &src_repo_id,
                             const QString &src_parent_dir, const QStringList &src_file_names,
                             const QString &dst_repo_id, const QString &dst_parent_dir);
};

// PUT "api2/repos/<id>/file/" with "operation" "lock" or "unlock"; "p"
// gains a leading "/" when it has none, path() keeps the argument.
class LockFileRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    LockFileRequest(const Account &account, const QString &repo_id, const QString &path, bool lock);

    bool lock() const { return lock_; }
    const QString &repoId() const { return repo_id_; }
    const QString &path() const { return path_; }

Q_SIGNALS:
    void success(const QString &repo_id);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    bool lock_;
    QString repo_id_;
    QString path_;
};

// GET "api/v2.1/repos/<id>/file-uploaded-bytes/": how much of an
// interrupted upload the server holds. A reply without "Accept-Ranges:
// bytes" means the server cannot resume: success(false, 0).
class GetFileUploadedBytesRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetFileUploadedBytesRequest(const Account &account, const QString &repo_id,
                                const QString &parent_dir, const QString &file_name);

    const QString &repoId() const { return repo_id_; }
    const QString &parentDir() const { return parent_dir_; }
    const QString &fileName() const { return file_name_; }

Q_SIGNALS:
    void success(bool support_chunked_uploading, quint64 uploaded_bytes);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString repo_id_;
    QString parent_dir_;
    QString file_name_;
};

// GET "api/v2.1/smart-link/": the server's internal link of an entry,
// handed over together with this client's own link to the same entry.
class GetSmartLinkRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetSmartLinkRequest(const Account &account, const QString &repo_id, const QString &path,
                        bool is_dir);

    const QString &repoId() const { return repo_id_; }
    const QString &path() const { return path_; }
    bool isDir() const { return is_dir_; }
    // The local-file link, fully percent-encoded.
    const QString &protocolLink() const { return protocol_link_; }

Q_SIGNALS:
    void success(const QString &smart_link, const QString &protocol_link);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString repo_id_;
    QString path_;
    bool is_dir_;
    QString protocol_link_;
};

// Who locks a file: lists the file's parent folder through an inner
// GetDirentsRequest (owned, released with deleteLater) and reports the
// entry whose name equals the file's exactly. The inner listing's failures,
// both the shared one and its own, come out as this request's failed.
class GetFileLockInfoRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetFileLockInfoRequest(const Account &account, const QString &repo_id, const QString &path);
    ~GetFileLockInfoRequest() override;

    const QString &path() const { return path_; }

public Q_SLOTS:
    void send() override;

Q_SIGNALS:
    void success(bool found, const QString &lock_owner);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private Q_SLOTS:
    void onGetDirentsSuccess(bool current_readonly, const QList<NimbDirent> &dirents);

private:
    QString path_;
    GetDirentsRequest *get_dirents_req_;
};

// POST "api/v2.1/upload-links/": an upload link of a folder.
class GetUploadLinkRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetUploadLinkRequest(const Account &account, const QString &repo_id, const QString &path);

    const QString &repoId() const { return repo_id_; }
    const QString &path() const { return path_; }

Q_SIGNALS:
    void success(const QString &upload_link);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    QString repo_id_;
    QString path_;
};
