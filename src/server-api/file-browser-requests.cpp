/*
 * Builds the REST calls for work on a library's entries and turns their good replies into typed
 * signals. A constructor fixes verb and address and stores the parameters or a JSON body in the
 * base class; send() passes them to the client, whose success signal leads to requestSuccess.
 * Depending on the class, that slot reports success without reading the reply, unwraps a quoted
 * address, or parses JSON and picks out a field. Copy and move tasks yield a task id, which
 * QueryAsyncOperationProgress takes to ask how the task stands. GetFileLockInfoRequest differs:
 * its send() starts an inner GetDirentsRequest instead of a call of its own.
 */
#include "server-api/file-browser-requests.h"

#include "json-map.h"
#include "json-utils.h"
#include "open-local-helper.h"
#include "paths.h"
#include "server-api/reply-json.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// Only the library id goes into these templates; the entry's path travels separately as the
// parameter "p".
const char kDirUrl[] = "api2/repos/%1/dir/";
const char kFileUrl[] = "api2/repos/%1/file/";

// The route must contain "%1": "api2/repos/%1/dir/" with the id "abc" becomes
// "api2/repos/abc/dir/" before the account makes it absolute.
QUrl repoUrl(const Account &account, const char *route, const QString &repo_id)
{
    return account.getAbsoluteUrl(QString(route).arg(repo_id));
}

QString boolWord(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// "docs/a.txt" becomes "/docs/a.txt", "/docs" stays as it is, and an empty path becomes "/".
QString withLeadingSlash(const QString &path)
{
    return path.startsWith('/') ? path : "/" + path;
}

// Constructors call this with their own object, which works because the base class, and with it
// the client that takes the headers, is already built by then.
void setJsonHeaders(NimbrelApiRequest *request)
{
    request->setHeader("Content-Type", "application/json");
    request->setHeader("Accept", "application/json");
}

// The body of the four batch copy and move requests.
QByteArray batchBody(const QString &src_repo_id, const QString &src_parent_dir,
                     const QStringList &names, const QString &dst_repo_id,
                     const QString &dst_parent_dir)
{
    // The source folder is given once and the names are listed beside it: the entries a and b give
    // "src_dirents":["a","b"], in the order of the list passed in.
    QJsonObject body{{"src_repo_id", src_repo_id},
                     {"src_parent_dir", src_parent_dir},
                     {"dst_repo_id", dst_repo_id},
                     {"dst_parent_dir", dst_parent_dir},
                     {"src_dirents", QJsonArray::fromStringList(names)}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// A body that is a URL in double quotes: the URL without them, or a null
// string when the body is too short or the rest is no valid URL.
QString quotedUrl(QNetworkReply &reply)
{
    // The body is read as text because parseJSON takes only an object or an array at the top and
    // would refuse a bare quoted string.
    const QString text = QString::fromUtf8(reply.readAll());
    // Three characters are the least that can hold two quotes and something between them; a body
    // of just two quotes has size 2 and gives the null string.
    if (text.size() < 3)
        return QString();
    // The first and last characters are cut off by position, so a body of 22 characters leaves the
    // 20 from index 1 on. The result has at least one character and is therefore never null, which
    // lets callers use isNull() as the failure test.
    const QString stripped = text.mid(1, text.size() - 2);
    if (!QUrl(stripped, QUrl::TolerantMode).isValid())
        return QString();
    return stripped;
}

} // namespace

GetDirentsRequest::GetDirentsRequest(const Account &account, const QString &repo_id,
                                     const QString &path)
    : NimbrelApiRequest(repoUrl(account, kDirUrl, repo_id), METHOD_GET, account.token),
      repo_id_(repo_id), path_(path)
{
    setUrlParam("p", path);
}

void GetDirentsRequest::requestSuccess(QNetworkReply &reply)
{
    // A missing header reads as empty text of size 0 and so fails here as well, before the body is
    // touched.
    if (QString::fromUtf8(reply.rawHeader("oid")).size() != 40) {
        Q_EMIT failed(ApiError::fromHttpError(500), repo_id_);
        return;
    }
    // Set before the body is parsed, so readonly() reflects this reply even if parsing then fails.
    // A reply without the header counts as writable.
    readonly_ = reply.rawHeader("dir_perm") == "r";
    json_error_t error;
    // Parsed directly and not through parseJSONMap, because a failure here has to leave by the
    // two-argument failed, which carries the library id.
    JsonPtr root(parseJSON(reply, &error));
    if (!root) {
        qDebug("GetDirentsRequest: failed to parse json:%s\n", error.text);
        Q_EMIT failed(ApiError::fromJsonError(), repo_id_);
        return;
    }
    // The parsed tree is only lent to listFromJSON; root keeps owning it until the slot returns.
    Q_EMIT success(readonly_, NimbDirent::listFromJSON(root.get(), &error), repo_id_);
}

GetFileDownloadLinkRequest::GetFileDownloadLinkRequest(const Account &account,
                                                       const QString &repo_id, const QString &path)
    : NimbrelApiRequest(repoUrl(account, kFileUrl, repo_id), METHOD_GET, account.token)
{
    setUrlParam("p", path);
}

void GetFileDownloadLinkRequest::requestSuccess(QNetworkReply &reply)
{
    const QString url = quotedUrl(reply);
    if (url.isNull()) {
        Q_EMIT failed(ApiError::fromHttpError(500));
        return;
    }
    // Stored before the signal, so a slot connected to success can already read fileId(). If the
    // address was unusable, the id of an earlier reply stays in place.
    file_id_ = QString::fromUtf8(reply.rawHeader("oid"));
    Q_EMIT success(url);
}

// The query is part of the address and no setUrlParam is called, so send() leaves it as written.
// Both markers are filled in one pass, which keeps percent sequences in an encoded path, such as
// %2F, from being taken for markers.
GetSharedLinkRequest::GetSharedLinkRequest(const Account &account, const QString &repo_id,
                                           const QString &path)
    : NimbrelApiRequest(account.getAbsoluteUrl(
                            QString("api/v2.1/share-links/?repo_id=%1&path=%2").arg(repo_id, path)),
                        METHOD_GET, account.token),
      repo_id_(repo_id), path_(path)
{
}

void GetSharedLinkRequest::requestSuccess(QNetworkReply &reply)
{
    // A null root ends the slot without a signal from here, since the helper has already reported
    // the failure and a second report would break the rule of one per send.
    JsonPtr root = parseReplyOrFail(this, reply, "");
    if (!root)
        return;
    // An empty array, or JSON that is no array, leaves the link empty and still counts as success.
    // Of several links only the first is looked at.
    QString link;
    if (json_is_array(root.get()) && json_array_size(root.get()) > 0)
        link = Json(json_array_get(root.get(), 0)).getString("link");
    Q_EMIT success(link);
}

CreateSharedLinkRequest::CreateSharedLinkRequest(const Account &account, const QString &repo_id,
                                                 const QString &path, const QString &password,
                                                 const QString &expire_days)
    : NimbrelApiRequest(account.getAbsoluteUrl("api/v2.1/share-links/"), METHOD_POST,
                        account.token)
{
    setFormParam("repo_id", repo_id);
    // The form gets the plain path, unlike the address in GetSharedLinkRequest: "%2Fa%20b" is
    // turned back into "/a b".
    setFormParam("path", QString::fromUtf8(QByteArray::fromPercentEncoding(path.toUtf8(), '%')));
    if (!password.isEmpty())
        setFormParam("password", password);
    // No expiry parameter is sent at all when the text is empty.
    if (!expire_days.isEmpty()) {
        QDateTime now = QDateTime::currentDateTime();
        // A fixed offset, so the text carries it instead of a zone name.
        now.setOffsetFromUtc(now.offsetFromUtc());
        // Days are added to the local clock time under the fixed offset: at noon, two hours ahead
        // of UTC, "7" gives noon seven days later, ending in "+02:00".
        setFormParam("expiration_time", now.addDays(expire_days.toInt()).toString(Qt::ISODate));
    }
}

void CreateSharedLinkRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "");
    if (!root)
        return;
    Q_EMIT success(Json(root.get()).getString("link"));
}

// The base slot is not virtual; this one is reached because send() connects by signature text. It
// must stay a slot with exactly this signature, or the base's version would run and errorMsg()
// would stay empty.
void CreateSharedLinkRequest::onHttpError(int code)
{
    const QJsonDocument doc = QJsonDocument::fromJson(replyBody());
    // A body that is no JSON object yields an empty message, so text from an earlier failure does
    // not linger. It is assigned before failed so that connected slots can read it.
    error_msg_ = doc.object().value("error_msg").toString();
    Q_EMIT failed(ApiError::fromHttpError(code));
}

CreateDirectoryRequest::CreateDirectoryRequest(const Account &account, const QString &repo_id,
                                               const QString &path, bool create_parents)
    : NimbrelApiRequest(repoUrl(account, kDirUrl, repo_id), METHOD_POST, account.token),
      repo_id_(repo_id), path_(path), create_parents_(create_parents)
{
    setUrlParam("p", path);
    setFormParam("operation", "mkdir");
    // The word is sent for false too, so the choice is always explicit in the form.
    setFormParam("create_parents", boolWord(create_parents));
}

// The reply's content is ignored; arriving here already means the server accepted the call.
void CreateDirectoryRequest::requestSuccess(QNetworkReply &)
{
    Q_EMIT success(repo_id_);
}

// The flag selects only the route; the parameter "p" and the handling of the reply are the same
// for both.
GetFileUploadLinkRequest::GetFileUploadLinkRequest(const Account &account, const QString &repo_id,
                                                   const QString &path, bool use_upload)
    : NimbrelApiRequest(repoUrl(account,
                                use_upload ? "api2/repos/%1/upload-link/"
                                           : "api2/repos/%1/update-link/",
                                repo_id),
                        METHOD_GET, account.token)
{
    setUrlParam("p", path);
}

void GetFileUploadLinkRequest::requestSuccess(QNetworkReply &reply)
{
    const QString url = quotedUrl(reply);
    if (url.isNull()) {
        Q_EMIT failed(ApiError::fromHttpError(500));
        return;
    }
    Q_EMIT success(url);
}

// is_file decides between the file and the folder route. The entry's present path goes into the
// query and the new name into the form.
RenameDirentRequest::RenameDirentRequest(const Account &account, const QString &repo_id,
                                         const QString &path, const QString &new_name,
                                         bool is_file)
    : NimbrelApiRequest(repoUrl(account, is_file ? kFileUrl : kDirUrl, repo_id), METHOD_POST,
                        account.token),
      is_file_(is_file), repo_id_(repo_id), path_(path), new_name_(new_name)
{
    setUrlParam("p", path);
    setFormParam("operation", "rename");
    setFormParam("newname", new_name);
}

void RenameDirentRequest::requestSuccess(QNetworkReply &)
{
    Q_EMIT success(repo_id_);
}

// No form or body is set: the route and "p" alone identify the entry, and the DELETE goes out with
// an empty body.
RemoveDirentRequest::RemoveDirentRequest(const Account &account, const QString &repo_id,
                                         const QString &path, bool is_file)
    : NimbrelApiRequest(repoUrl(account, is_file ? kFileUrl : kDirUrl, repo_id), METHOD_DELETE,
                        account.token),
      is_file_(is_file), repo_id_(repo_id), path_(path)
{
    setUrlParam("p", path);
}

void RemoveDirentRequest::requestSuccess(QNetworkReply &)
{
    Q_EMIT success(repo_id_);
}

RemoveDirentsRequest::RemoveDirentsRequest(const Account &account, const QString &repo_id,
                                           const QString &parent_path, const QStringList &names)
    : NimbrelApiRequest(account.getAbsoluteUrl("api/v2.1/repos/batch-delete-item/"),
                        METHOD_DELETE, account.token),
      repo_id_(repo_id), parent_path_(parent_path), names_(names)
{
    setJsonHeaders(this);
    // Names are listed relative to one parent folder, so entries of different folders need
    // separate requests. The body is fixed here; names() returns the same list for the caller's
    // use.
    QJsonObject body{{"repo_id", repo_id},
                     {"parent_dir", parent_path},
                     {"dirents", QJsonArray::fromStringList(names)}};
    setRequestBody(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

void RemoveDirentsRequest::requestSuccess(QNetworkReply &)
{
    Q_EMIT success(repo_id_);
}

QueryAsyncOperationProgress::QueryAsyncOperationProgress(const Account &account,
                                                         const QString &task_id)
    : NimbrelApiRequest(account.getAbsoluteUrl("api/v2.1/query-copy-move-progress/"), METHOD_GET,
                        account.token)
{
    setUrlParam("task_id", task_id);
}

void QueryAsyncOperationProgress::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "");
    if (!root)
        return;
    Json json(root.get());
    // Success is tested first, so it wins should both fields be true.
    if (json.getBool("successful")) {
        Q_EMIT success();
    } else if (json.getBool("failed")) {
        qWarning("operation failed");
        // The HTTP exchange itself went well, so the status 500 is supplied here to express the
        // task's failure.
        Q_EMIT failed(ApiError::fromHttpError(500));
    }
    // Neither: the task still runs, and the caller asks again.
}

// Shared by the single and the batch task requests. The id it emits is what
// QueryAsyncOperationProgress takes; success here means only that the task was started, not that
// it has finished.
void AsyncTaskRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "");
    if (!root)
        return;
    Q_EMIT success(Json(root.get()).getString("task_id"));
}

// The values are sent as form fields, not as the JSON body of the batch requests. The members
// serve the accessors only, so they still describe the operation when the reply arrives.
AsyncCopyAndMoveOneItemRequest::AsyncCopyAndMoveOneItemRequest(
    const Account &account, const QString &src_repo_id, const QString &src_parent_dir,
    const QString &src_dirent_name, const QString &dst_repo_id, const QString &dst_parent_dir,
    const QString &operation, const QString &dirent_type)
    : AsyncTaskRequest(account.getAbsoluteUrl("api/v2.1/copy-move-task/"), METHOD_POST,
                       account.token),
      account_(account), src_repo_id_(src_repo_id), src_parent_dir_(src_parent_dir),
      src_dirent_name_(src_dirent_name), dst_repo_id_(dst_repo_id),
      dst_parent_dir_(dst_parent_dir), operation_(operation), dirent_type_(dirent_type)
{
    setFormParam("src_repo_id", src_repo_id);
    setFormParam("src_parent_dir", src_parent_dir);
    setFormParam("src_dirent_name", src_dirent_name);
    setFormParam("dst_repo_id", dst_repo_id);
    setFormParam("dst_parent_dir", dst_parent_dir);
    setFormParam("operation", operation);
    setFormParam("dirent_type", dirent_type);
}

// Derived classes supply just the route. The map's values stay available through srcDirents(),
// while the body gets the keys: b and a, whatever their kinds, are sent as ["a","b"].
AsyncBatchItemsRequest::AsyncBatchItemsRequest(const char *route, const Account &account,
                                               const QString &src_repo_id,
                                               const QString &src_parent_dir,
                                               const QMap<QString, int> &src_dirents,
                                               const QString &dst_repo_id,
                                               const QString &dst_parent_dir)
    : AsyncTaskRequest(account.getAbsoluteUrl(route), METHOD_POST, account.token),
      account_(account), src_repo_id_(src_repo_id), src_parent_dir_(src_parent_dir),
      src_dirents_(src_dirents), dst_repo_id_(dst_repo_id), dst_parent_dir_(dst_parent_dir)
{
    setJsonHeaders(this);
    // QMap keys come in ascending order of the names.
    setRequestBody(
        batchBody(src_repo_id, src_parent_dir, src_dirents.keys(), dst_repo_id, dst_parent_dir));
}

// Differs from the move request in its route alone; body and reply handling come from the base
// classes.
AsyncCopyMultipleItemsRequest::AsyncCopyMultipleItemsRequest(
    const Account &account, const QString &src_repo_id, const QString &src_parent_dir,
    const QMap<QString, int> &src_dirents, const QString &dst_repo_id,
    const QString &dst_parent_dir)
    : AsyncBatchItemsRequest("api/v2.1/repos/async-batch-copy-item/", account, src_repo_id,
                             src_parent_dir, src_dirents, dst_repo_id, dst_parent_dir)
{
}

AsyncMoveMultipleItemsRequest::AsyncMoveMultipleItemsRequest(
    const Account &account, const QString &src_repo_id, const QString &src_parent_dir,
    const QMap<QString, int> &src_dirents, const QString &dst_repo_id,
    const QString &dst_parent_dir)
    : AsyncBatchItemsRequest("api/v2.1/repos/async-batch-move-item/", account, src_repo_id,
                             src_parent_dir, src_dirents, dst_repo_id, dst_parent_dir)
{
}

// Takes a list of names, so the body keeps the caller's order, where the task version sorts by
// name. The destination folder goes into the body but is not kept as a member.
SyncBatchItemsRequest::SyncBatchItemsRequest(const char *route, const Account &account,
                                             const QString &src_repo_id,
                                             const QString &src_parent_dir,
                                             const QStringList &src_file_names,
                                             const QString &dst_repo_id,
                                             const QString &dst_parent_dir)
    : NimbrelApiRequest(account.getAbsoluteUrl(route), METHOD_POST, account.token),
      src_repo_id_(src_repo_id), src_parent_dir_(src_parent_dir),
      src_file_names_(src_file_names), dst_repo_id_(dst_repo_id)
{
    setJsonHeaders(this);
    setRequestBody(
        batchBody(src_repo_id, src_parent_dir, src_file_names, dst_repo_id, dst_parent_dir));
}

// Reports the destination library and not the source, unlike the rename and delete requests, which
// report the library they worked in.
void SyncBatchItemsRequest::requestSuccess(QNetworkReply &)
{
    Q_EMIT success(dst_repo_id_);
}

CopyMultipleFilesRequest::CopyMultipleFilesRequest(const Account &account,
                                                   const QString &src_repo_id,
                                                   const QString &src_parent_dir,
                                                   const QStringList &src_file_names,
                                                   const QString &dst_repo_id,
                                                   const QString &dst_parent_dir)
    : SyncBatchItemsRequest("api/v2.1/repos/sync-batch-copy-item/", account, src_repo_id,
                            src_parent_dir, src_file_names, dst_repo_id, dst_parent_dir)
{
}

// As with the copy request, only the route is chosen here.
MoveMultipleFilesRequest::MoveMultipleFilesRequest(const Account &account,
                                                   const QString &src_repo_id,
                                                   const QString &src_parent_dir,
                                                   const QStringList &src_file_names,
                                                   const QString &dst_repo_id,
                                                   const QString &dst_parent_dir)
    : SyncBatchItemsRequest("api/v2.1/repos/sync-batch-move-item/", account, src_repo_id,
                            src_parent_dir, src_file_names, dst_repo_id, dst_parent_dir)
{
}

LockFileRequest::LockFileRequest(const Account &account, const QString &repo_id,
                                 const QString &path, bool lock)
    : NimbrelApiRequest(repoUrl(account, kFileUrl, repo_id), METHOD_PUT, account.token),
      lock_(lock), repo_id_(repo_id), path_(path)
{
    // Here "p" is a form field, not a query parameter as in the other requests on this route, so
    // the address goes out without a query.
    setFormParam("p", withLeadingSlash(path));
    setFormParam("operation", lock ? "lock" : "unlock");
}

void LockFileRequest::requestSuccess(QNetworkReply &)
{
    Q_EMIT success(repo_id_);
}

GetFileUploadedBytesRequest::GetFileUploadedBytesRequest(const Account &account,
                                                         const QString &repo_id,
                                                         const QString &parent_dir,
                                                         const QString &file_name)
    : NimbrelApiRequest(repoUrl(account, "api/v2.1/repos/%1/file-uploaded-bytes/", repo_id),
                        METHOD_GET, account.token),
      repo_id_(repo_id), parent_dir_(parent_dir), file_name_(file_name)
{
    // Only the sent value gains the slash: for "docs" the server gets "/docs", while parentDir()
    // still returns "docs".
    setUrlParam("parent_dir", withLeadingSlash(parent_dir));
    setUrlParam("file_name", file_name);
}

void GetFileUploadedBytesRequest::requestSuccess(QNetworkReply &reply)
{
    // The comparison is exact, and a missing header reads as empty text, so anything but "bytes"
    // reports no support without looking at the body.
    if (QString::fromUtf8(reply.rawHeader("Accept-Ranges")) != QLatin1String("bytes")) {
        Q_EMIT success(false, 0);
        return;
    }
    QVariantMap map;
    // parseJSONMap has already emitted failed when it returns false, so the slot just leaves.
    if (!parseJSONMap(reply, &map, "GetFileUploadedBytesRequest: failed to parse json:%s\n"))
        return;
    // A missing or non-numeric field converts to 0, reported as chunked upload supported with
    // nothing stored yet.
    Q_EMIT success(true, map.value("uploadedBytes").toULongLong());
}

// The client's own link is made here, without the network, and kept until the server's link
// arrives. Full encoding leaves only ASCII, so the conversion to QString loses nothing.
GetSmartLinkRequest::GetSmartLinkRequest(const Account &account, const QString &repo_id,
                                         const QString &path, bool is_dir)
    : NimbrelApiRequest(account.getAbsoluteUrl("api/v2.1/smart-link/"), METHOD_GET,
                        account.token),
      repo_id_(repo_id), path_(path), is_dir_(is_dir),
      protocol_link_(QString::fromUtf8(
          OpenLocalHelper::instance()
              ->generateLocalFileNimbrelUrl(repo_id, account, path)
              .toEncoded(QUrl::FullyEncoded)))
{
    setUrlParam("repo_id", repo_id);
    setUrlParam("path", path);
    setUrlParam("is_dir", boolWord(is_dir));
}

void GetSmartLinkRequest::requestSuccess(QNetworkReply &reply)
{
    JsonPtr root = parseReplyOrFail(this, reply, "");
    if (!root)
        return;
    Q_EMIT success(Json(root.get()).getString("smart_link"), protocol_link_);
}

// The address and verb given to the base class are not used for a call, because send() is
// overridden. The inner request does the work: for "/docs/a.txt" it lists "/docs".
GetFileLockInfoRequest::GetFileLockInfoRequest(const Account &account, const QString &repo_id,
                                               const QString &path)
    : NimbrelApiRequest(repoUrl(account, kDirUrl, repo_id), METHOD_GET, account.token),
      path_(path), get_dirents_req_(new GetDirentsRequest(account, repo_id, getParentPath(path)))
{
    connect(get_dirents_req_, &GetDirentsRequest::success, this,
            &GetFileLockInfoRequest::onGetDirentsSuccess);
    // The class name in front matters: this is the one-argument signal for network and HTTP
    // failures, while GetDirentsRequest::failed is a separate signal with the library id. The
    // listing emits one or the other for a failure, so connecting both still gives a single
    // report.
    connect(get_dirents_req_, &NimbrelApiRequest::failed, this, &NimbrelApiRequest::failed);
    // A listing reply that is unusable would otherwise leave the caller
    // waiting for a report that never comes.
    connect(get_dirents_req_, &GetDirentsRequest::failed, this,
            [this](const ApiError &error) { Q_EMIT NimbrelApiRequest::failed(error); });
}

GetFileLockInfoRequest::~GetFileLockInfoRequest()
{
    // The inner request has no parent, so it must be released here, and deferred because this
    // destructor may run while it is still emitting.
    get_dirents_req_->deleteLater();
}

void GetFileLockInfoRequest::send()
{
    // The base version is deliberately not called; it would send a second call and connect this
    // object's own client.
    get_dirents_req_->send();
}

// Defined only because the base declares it pure virtual; the connection that would lead here is
// made in the base send(), which this class replaces.
void GetFileLockInfoRequest::requestSuccess(QNetworkReply &) {}

void GetFileLockInfoRequest::onGetDirentsSuccess(bool, const QList<NimbDirent> &dirents)
{
    const QString name = getBaseName(path_);
    for (const NimbDirent &dirent : dirents) {
        if (dirent.name != name)
            continue;
        const QString owner = dirent.getLockOwnerDisplayString();
        // An empty owner means there is no lock to report, so the search stops and falls through
        // to the shared negative answer.
        if (owner.isEmpty())
            break;
        Q_EMIT success(true, owner);
        return;
    }
    // Reached for an unlocked file and for a name the listing does not contain; the caller cannot
    // tell the two apart.
    Q_EMIT success(false, QString());
}

GetUploadLinkRequest::GetUploadLinkRequest(const Account &account, const QString &repo_id,
                                           const QString &path)
    : NimbrelApiRequest(account.getAbsoluteUrl("api/v2.1/upload-links/"), METHOD_POST,
                        account.token),
      repo_id_(repo_id), path_(path)
{
    setFormParam("repo_id", repo_id);
    // The path is sent as given, without the percent-decoding that CreateSharedLinkRequest
    // applies, so callers pass it plain.
    setFormParam("path", path);
}

void GetUploadLinkRequest::requestSuccess(QNetworkReply &reply)
{
    QVariantMap map;
    if (!parseJSONMap(reply, &map, "failed to parse json:%s\n"))
        return;
    // A reply without "link" still reports success, with an empty string.
    Q_EMIT success(map.value("link").toString());
}
