/*
 * Asks the server for a small picture of a file and turns the reply's bytes into a pixmap or an
 * error.
 */
#include "server-api/thumbnail-request.h"

#include "server-api/api-client.h"

GetThumbnailRequest::GetThumbnailRequest(const Account &account, const QString &repo_id,
                                         const QString &path, const QString &dirent_id, uint size)
    : NimbrelApiRequest(account.getAbsoluteUrl(QString("api2/repos/%1/thumbnail/").arg(repo_id)),
                        METHOD_GET, account.token),
      account_(account), repo_id_(repo_id), path_(path), dirent_id_(dirent_id), size_(size)
{
    // Only path and size become query items; the constructor stores dirent_id for direntId() and
    // does not send it.
    setUrlParam("p", path);
    setUrlParam("size", QString::number(size));
    setUseCache(true);
    setMaxReplyBytes(NimbrelApiClient::kMaxPictureReplyBytes);
}

void GetThumbnailRequest::requestSuccess(QNetworkReply &reply)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(reply.readAll())) {
        qWarning("GetThumbnailRequest: invalid image data\n");
        Q_EMIT failed(ApiError::fromHttpError(400));
        // Leaving here keeps one reply from reporting both failed and success.
        return;
    }
    Q_EMIT success(pixmap);
}
