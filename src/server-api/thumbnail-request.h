// The REST request of one file's thumbnail: created with new on the GUI
// thread (a QPixmap lives there), its success(...) or failed(...)
// connected, sent, and released by its creator with deleteLater() once it
// has reported. The reply goes through the REST client's network cache, so
// a thumbnail asked again comes from the disk when the server allows it. Its
// body stops at the picture cap (NimbrelApiClient::kMaxPictureReplyBytes).
//
// A body that is no image fails with 400.
#pragma once

#include "account.h"
#include "server-api/api-request.h"

#include <QPixmap>
#include <QString>

// GET "api2/repos/<id>/thumbnail/?p=&size=": the body as an image, its
// format taken from the data; a body that is no image (an empty one too)
// fails with HTTP 400.
class GetThumbnailRequest : public NimbrelApiRequest
{
    Q_OBJECT
public:
    GetThumbnailRequest(const Account &account, const QString &repo_id, const QString &path,
                        const QString &dirent_id, uint size);

    const Account &account() const { return account_; }
    const QString &repoId() const { return repo_id_; }
    const QString &path() const { return path_; }
    const QString &direntId() const { return dirent_id_; }
    uint size() const { return size_; }

Q_SIGNALS:
    void success(const QPixmap &thumbnail);

protected Q_SLOTS:
    void requestSuccess(QNetworkReply &reply) override;

private:
    Account account_;
    QString repo_id_;
    QString path_;
    QString dirent_id_;
    uint size_;
};
