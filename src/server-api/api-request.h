// The base class of every REST request: a subclass fixes verb, URL and
// parameters in its constructor and turns a good reply into its own
// success(...) signal in requestSuccess; this class sends through its own
// NimbrelApiClient and turns every failure into failed(const ApiError&).
// The caller creates a request with new and no parent, connects its
// signals, calls send() and releases the request with deleteLater() once it
// has reported (or before it sends a replacement). GUI thread only.
//
// DESIGN: each send() reports exactly once, at the end: the subclass's
// success(...) or failed(...); redirects and the proxy retry happen inside
// the client. The client's signals reach the slots named by their signature
// text on the request's actual class, so a subclass that declares a slot of
// the same signature (onHttpError(int), for example) receives the signal in
// place of this class's slot. The connections are made once however often
// the request is sent.
#pragma once

#include "server-api/api-error.h"

#include <QByteArray>
#include <QHash>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <jansson.h>

class NimbrelApiClient;

class NimbrelApiRequest : public QObject
{
    Q_OBJECT
public:
    enum Method {
        METHOD_POST = 0,
        METHOD_GET = 1,
        METHOD_PUT = 2,
        METHOD_DELETE = 3,
    };

    // `token` empty: the request carries no "Authorization" header.
    NimbrelApiRequest(const QUrl &url, Method method, const QString &token);
    // Releases the client (deleteLater); a running reply is abandoned.
    ~NimbrelApiRequest() override;

    // Stores or replaces a query parameter; at send the URL's query becomes
    // exactly these parameters.
    void setUrlParam(const QString &name, const QString &value);
    // Stores or replaces a form parameter (sent with POST and PUT only).
    void setFormParam(const QString &name, const QString &value);
    // A raw body: replaces the form of a POST or PUT and is the body of a
    // DELETE; sent once (cleared by send()).
    void setRequestBody(const QByteArray &body);
    void setHeader(const QString &name, const QString &value);
    void setUseCache(bool use_cache);
    // The cap of the reply body (NimbrelApiClient::kMaxJsonReplyBytes unless
    // set): a longer body fails the request.
    void setMaxReplyBytes(qint64 max_bytes);

    const QUrl &url() const { return url_; }
    Method method() const { return method_; }
    // The client's current reply (null before the first send); borrowed,
    // valid while the request lives. Its headers stay readable after a
    // failure.
    QNetworkReply *reply() const;
    // The body of the last reply with an HTTP status from 400 to 599.
    const QByteArray &replyBody() const;

    // Parses the whole rest of the reply body with json_loads (no flags): a
    // new reference the caller releases, or null with `error` filled.
    json_t *parseJSON(QNetworkReply &reply, json_error_t *error);
    // Parses the rest of the reply body as JSON into *map (mapFromJSON: the
    // members of an object, an empty map for any other value). When the
    // body is no JSON: the warning `warning_format` with the parser's
    // message in place of its "%s", failed() with HTTP 500, and false.
    bool parseJSONMap(QNetworkReply &reply, QVariantMap *map, const char *warning_format);

public Q_SLOTS:
    virtual void send();

Q_SIGNALS:
    void failed(const ApiError &error);

protected Q_SLOTS:
    virtual void requestSuccess(QNetworkReply &reply) = 0;
    void onHttpError(int code);
    void onNetworkError(const QNetworkReply::NetworkError &error, const QString &error_string);

private:
    QUrl url_;
    QHash<QString, QString> url_params_;
    QHash<QString, QString> form_params_;
    Method method_;
    QString token_;
    QByteArray body_;
    NimbrelApiClient *api_client_;
};
