/*
 * Holds one REST call until send() hands it to the client the request owns, then turns the
 * client's failure signals into failed(). The setters split in two: parameters and body wait in
 * this object, while headers, cache use and the reply cap go straight to the client, so all of
 * them belong before send(). A good reply goes to the subclass's requestSuccess, which can read it
 * with parseJSON or parseJSONMap.
 */
#include "api-request.h"

#include "server-api/api-client.h"
#include "json-map.h"
#include "url-utils.h"

#include <memory>

NimbrelApiRequest::NimbrelApiRequest(const QUrl &url, Method method, const QString &token)
    : url_(url), method_(method), token_(token), api_client_(new NimbrelApiClient)
{
}

NimbrelApiRequest::~NimbrelApiRequest()
{
    // The client is not a child of the request, so it has to be released here; deleteLater keeps
    // it alive while one of its own signals is still being delivered.
    api_client_->deleteLater();
}

void NimbrelApiRequest::setUrlParam(const QString &name, const QString &value)
{
    url_params_.insert(name, value);
}

void NimbrelApiRequest::setFormParam(const QString &name, const QString &value)
{
    // A wrong verb only draws a warning: the parameter is still stored, but send() reads the form
    // for POST and PUT alone.
    if (method_ != METHOD_POST && method_ != METHOD_PUT)
        qWarning("warning: calling setFormParam on a request with method %d\n", int(method_));
    form_params_.insert(name, value);
}

void NimbrelApiRequest::setRequestBody(const QByteArray &body)
{
    if (method_ == METHOD_GET || int(method_) > METHOD_DELETE)
        qWarning("warning: calling setRequestBody on a request with method %d\n", int(method_));
    body_ = body;
}

void NimbrelApiRequest::setHeader(const QString &name, const QString &value)
{
    api_client_->setHeader(name, value);
}

void NimbrelApiRequest::setUseCache(bool use_cache)
{
    api_client_->setUseCache(use_cache);
}

void NimbrelApiRequest::setMaxReplyBytes(qint64 max_bytes)
{
    api_client_->setMaxReplyBytes(max_bytes);
}

QNetworkReply *NimbrelApiRequest::reply() const
{
    return api_client_->reply();
}

const QByteArray &NimbrelApiRequest::replyBody() const
{
    return api_client_->errorBody();
}

json_t *NimbrelApiRequest::parseJSON(QNetworkReply &reply, json_error_t *error)
{
    // This drains the reply, so a second parse of the same reply would find no text.
    const QByteArray raw = reply.readAll();
    // Without flags jansson accepts only an object or an array at the top, so a body that is a
    // bare string or number also gives null.
    return json_loadb(raw.constData(), size_t(raw.size()), 0, error);
}

bool NimbrelApiRequest::parseJSONMap(QNetworkReply &reply, QVariantMap *map,
                                     const char *warning_format)
{
    json_error_t error;
    std::unique_ptr<json_t, decltype(&json_decref)> root(parseJSON(reply, &error), &json_decref);
    if (!root) {
        // The parser's text is inserted first and the line then printed through "%s", so a percent
        // sign in that text is not read as a format directive.
        const QByteArray line = QByteArray(warning_format).replace("%s", error.text);
        qWarning("%s", line.constData());
        Q_EMIT failed(ApiError::fromJsonError());
        return false;
    }
    *map = mapFromJSON(root.get(), &error);
    return true;
}

void NimbrelApiRequest::send()
{
    if (!token_.isEmpty())
        api_client_->setToken(token_);
    // Without parameters the URL keeps the query it came with, which GetSharedLinkRequest relies
    // on.
    if (!url_params_.isEmpty())
        url_ = includeQueryParams(url_, url_params_);

    switch (method_) {
    case METHOD_GET:
        api_client_->get(url_);
        break;
    case METHOD_DELETE:
        api_client_->deleteResource(url_, body_);
        break;
    case METHOD_POST:
    case METHOD_PUT:
        api_client_->post(url_, body_.isEmpty() ? buildFormData(form_params_) : body_,
                          method_ == METHOD_PUT);
        break;
    default:
        qWarning("unknown method %d\n", int(method_));
        return;
    }
    body_.clear();

    // By signature text, so that a subclass's slot of the same signature
    // wins; unique, so that a request sent again reports once.
    connect(api_client_, SIGNAL(requestSuccess(QNetworkReply &)), this,
            SLOT(requestSuccess(QNetworkReply &)), Qt::UniqueConnection);
    connect(api_client_, SIGNAL(networkError(const QNetworkReply::NetworkError &, const QString &)),
            this, SLOT(onNetworkError(const QNetworkReply::NetworkError &, const QString &)),
            Qt::UniqueConnection);
    connect(api_client_, SIGNAL(requestFailed(int)), this, SLOT(onHttpError(int)),
            Qt::UniqueConnection);
}

void NimbrelApiRequest::onHttpError(int code)
{
    Q_EMIT failed(ApiError::fromHttpError(code));
}

void NimbrelApiRequest::onNetworkError(const QNetworkReply::NetworkError &error,
                                       const QString &error_string)
{
    Q_EMIT failed(ApiError::fromNetworkError(error, error_string));
}
