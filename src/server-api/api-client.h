// The HTTP transport of one REST request: sends the request's verb, URL,
// token, headers and body on the one QNetworkAccessManager the process
// shares, adds the headers every request carries, follows redirects, sends
// once more after a proxy failure, settles untrusted server certificates
// with the user, and turns the finished reply into one of three outcomes.
// Owned by its request (NimbrelApiRequest); its replies are its children.
// GUI thread only.
//
// DESIGN: each send opens a new reply that replaces the current one; only the
// current reply reports, so a reply that was replaced while still running
// says nothing. Every finished reply reports exactly one of requestSuccess,
// requestFailed or networkError, unless it is sent again (redirect, proxy
// retry), in which case the new reply reports. The shared manager follows no
// redirect itself: the client decides which redirect is safe to follow with
// the request's token and body (the same host only, never from https to
// http). The redirect count only grows: a client follows at most 4
// redirects in its life.
// - Bounds: a reply's body stops at the cap of its request's kind (an
//   announced length past it fails before the body comes), and each send by
//   the request (its redirects and the proxy retry included) must end within
//   the request deadline; the transfer time-out alone never fires while a
//   server keeps sending. A cut reply reports once, like any other.
// - The certificate question runs a nested event loop inside the reply's own
//   signal: meanwhile the reply may fail (time-out, reset of the shared
//   manager) and the request and this client may be freed. The reply is
//   taken out of the client's ownership for the question and freed only
//   after the slot returned, so neither Qt nor the slot touches freed
//   memory, and an answer for a reply or client that is gone changes no
//   reply.
//
// - Numbers: the shared manager's parent is the application object's core;
//   transfer time-out 30000 ms; the customization service's disk cache is
//   reparented to each new manager. Redirects only to http or https; for a
//   request with a token or a body only to the same host (same scheme and
//   port, or http to https); anything else fails with HTTP 500. Caps: 16 MiB
//   for JSON and text, 8 MiB for avatars, logos and thumbnails, with the
//   reply's read buffer at twice the cap so that Qt's network thread cannot
//   read far ahead; a cut body fails as HTTP 500 (or its own 4xx/5xx). Every
//   send ends within 300 s, else it fails with the network error
//   TimeoutError.
// - Certificates: a certificate the user trusted earlier passes silently only
//   when trusting it settles every TLS error (its issuer unknown, self-signed
//   or untrusted, its host name, its dates); otherwise the user is asked with
//   every error in the detail, and the first error's certificate is the one
//   kept. A certificate other than the kept one goes to the
//   untrusted-connection dialog. An answer for a reply or client that is gone
//   only stores the user's trust.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

class NimbrelApiClient : public QObject
{
    Q_OBJECT
public:
    // Caps of a reply body: JSON and text answers, and pictures (avatars,
    // logos, thumbnails).
    static constexpr qint64 kMaxJsonReplyBytes = qint64(16) << 20;
    static constexpr qint64 kMaxPictureReplyBytes = qint64(8) << 20;

    // Creates the shared manager when there is none (and the application is
    // not closing) and aborts this client's running reply when the manager
    // it was created with is destroyed.
    explicit NimbrelApiClient(QObject *parent = nullptr);

    // Releases the shared manager (deleteLater) and makes a new one; clients
    // made earlier keep watching the old one, whose end aborts their running
    // replies.
    static void resetQNAM();
    // The shared manager (null before the first client or reset, and once it
    // went with the application object). A request sent without one while
    // the application closes sends nothing.
    static QNetworkAccessManager *sharedManager() { return qnam_; }

    void setToken(const QString &token) { token_ = token; }
    // Stores or replaces one extra request header.
    void setHeader(const QString &name, const QString &value);
    void setUseCache(bool use_cache) { use_cache_ = use_cache; }
    // The cap of a reply body (kMaxJsonReplyBytes unless set); a longer body
    // fails the request with HTTP 500, or with its own status 400..599.
    void setMaxReplyBytes(qint64 max_bytes) { max_reply_bytes_ = max_bytes; }

    // The time one send by a request may take in all, redirects included:
    // 300000 ms, shorter in tests. Past it the request fails with the
    // network error TimeoutError.
    static void setRequestDeadline(int ms);

    void get(const QUrl &url);
    // POST, or PUT when `is_put`; the body is form data unless an extra
    // header "Content-Type" says otherwise.
    void post(const QUrl &url, const QByteArray &body, bool is_put);
    // DELETE with a body.
    void deleteResource(const QUrl &url, const QByteArray &body);

    // The current reply (null before the first send); borrowed, valid while
    // the client lives.
    QNetworkReply *reply() const { return reply_; }
    // The whole body of the last reply with an HTTP status from 400 to 599.
    const QByteArray &errorBody() const { return error_body_; }

Q_SIGNALS:
    void requestSuccess(QNetworkReply &reply);
    // An HTTP status from 400 to 599, or 500 for a redirect that was refused
    // or one too many.
    void requestFailed(int code);
    // The request ended without any HTTP status.
    void networkError(const QNetworkReply::NetworkError &error, const QString &error_string);

private Q_SLOTS:
    void httpRequestFinished();
    void onSslErrors(const QList<QSslError> &errors);
    void doAbort();
    void onDeadline();

private:
    enum class Cut { None, TooLarge, Deadline };

    static QNetworkAccessManager *createQNAM();
    static QNetworkAccessManager *sharedManagerOrNew();
    // Whether a manager is there to send on; else the failure is queued.
    bool haveManager();
    QNetworkRequest prepareRequest(const QUrl &url) const;
    void sendGet(const QUrl &url);
    void sendPost(const QUrl &url, const QByteArray &body, bool is_put);
    void sendDelete(const QUrl &url, const QByteArray &body);
    void watchReply(QNetworkReply *reply);
    // Frees a replaced reply, later; one in the certificate question is
    // freed once the question is over.
    void releaseReply(QNetworkReply *reply);
    // Cuts `reply` when its announced length or the bytes it received
    // pass the cap.
    void checkBody(QNetworkReply *reply, qint64 received);
    // Ends `reply` early; its finished() then reports `why`.
    void cutReply(QNetworkReply *reply, Cut why);
    void reportCut(QNetworkReply *reply, Cut why, int status);
    void resendRequest(const QUrl &url);
    bool handleHttpRedirect();
    bool redirectAllowed(const QUrl &from, const QUrl &to) const;

    QString token_;
    QByteArray body_;
    QNetworkReply *reply_ = nullptr;
    QByteArray error_body_;
    int redirect_count_ = 0;
    bool use_cache_ = false;
    qint64 max_reply_bytes_ = kMaxJsonReplyBytes;
    QHash<QString, QString> headers_;
    QTimer *deadline_;

    static QNetworkAccessManager *qnam_;
};
