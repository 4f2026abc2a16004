#include "api-client.h"

#include "certs-manager.h"
#include "customization-service.h"
#include "dialogs/ssl-confirm-dialog.h"
#include "modal.h"
#include "network-manager.h"
#include "nimbrel-applet.h"
#include "server-api/network-status-detector.h"
#include "server-status-service.h"
#include "ssl-dump.h"
#include "views/main-window.h"

#include <QAbstractNetworkCache>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrlQuery>

QNetworkAccessManager *NimbrelApiClient::qnam_ = nullptr;

namespace
{

const int kTransferTimeoutMs = 30000;
const int kMaxRedirects = 4;
// "Token %s" was formatted into 1024 bytes: the value never exceeds 1023.
const int kMaxAuthorizationBytes = 1023;

// Marks on a reply: why it was cut short, that it is in the certificate
// question, and that its client let go of it meanwhile.
const char kCutProperty[] = "nimb_cut";
const char kAskingProperty[] = "nimb_asking";
const char kReleasedProperty[] = "nimb_released";

int &requestDeadlineMs()
{
    static int ms = 300000;
    return ms;
}

// An address for the log, without secrets: a user's password is left out
// and the value of a "password" query item (the sub-library request sends
// the library password so) is masked.
QByteArray urlText(const QUrl &url)
{
    QUrl shown = url.adjusted(QUrl::RemovePassword);
    QUrlQuery query(shown);
    if (query.hasQueryItem("password")) {
        query.removeAllQueryItems("password");
        query.addQueryItem("password", "***");
        shown.setQuery(query);
    }
    return shown.toString().toUtf8();
}

// The query item "p", taken from the query as it stands and then
// percent-decoded as UTF-8.
QString pathItem(const QUrl &url)
{
    const QString raw = QUrlQuery(url).queryItemValue("p", QUrl::FullyEncoded);
    return QUrl::fromPercentEncoding(raw.toUtf8());
}

// Errors that trusting `cert` settles: its issuer is unknown, it signed
// itself or is not trusted, it names another host, or its own dates are
// out of range. Anything else (a bad signature, a revoked or unusable
// certificate) or an error about another certificate of the chain is not
// settled by trusting this one.
bool trustSettles(const QSslCertificate &cert, const QSslError &error)
{
    if (error.certificate() != cert)
        return false;
    switch (error.error()) {
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::CertificateUntrusted:
    case QSslError::HostNameMismatch:
    case QSslError::CertificateExpired:
    case QSslError::CertificateNotYetValid:
        return true;
    default:
        return false;
    }
}

} // namespace

NimbrelApiClient::NimbrelApiClient(QObject *parent) : QObject(parent), deadline_(new QTimer(this))
{
    if (QNetworkAccessManager *manager = sharedManagerOrNew())
        connect(manager, &QObject::destroyed, this, &NimbrelApiClient::doAbort);
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, &NimbrelApiClient::onDeadline);
}

void NimbrelApiClient::setRequestDeadline(int ms)
{
    requestDeadlineMs() = ms;
}

QNetworkAccessManager *NimbrelApiClient::sharedManagerOrNew()
{
    if (!qnam_ && QCoreApplication::instance() && !QCoreApplication::closingDown())
        qnam_ = createQNAM();
    return qnam_;
}

QNetworkAccessManager *NimbrelApiClient::createQNAM()
{
    auto *manager = new QNetworkAccessManager(QCoreApplication::instance());
    // It goes with the application object (or a reset): what is sent later
    // must not reach it.
    connect(manager, &QObject::destroyed, [manager] {
        if (qnam_ == manager)
            qnam_ = nullptr;
    });
    NetworkManager::instance()->addWatch(manager);
    // The manager becomes the cache's parent: a replaced manager hands the
    // cache on here before it is deleted.
    if (QAbstractNetworkCache *cache = CustomizationService::instance()->diskCache())
        manager->setCache(cache);
    manager->setTransferTimeout(kTransferTimeoutMs);
    // Redirects are followed by the client, which knows what is safe to send
    // again and where.
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return manager;
}

void NimbrelApiClient::resetQNAM()
{
    if (qnam_)
        qnam_->deleteLater();
    qnam_ = createQNAM();
}

void NimbrelApiClient::setHeader(const QString &name, const QString &value)
{
    headers_.insert(name, value);
}

QNetworkRequest NimbrelApiClient::prepareRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    if (use_cache_) {
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, true);
    } else {
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    }
    if (!token_.isEmpty())
        request.setRawHeader("Authorization",
                             ("Token " + token_.toUtf8()).left(kMaxAuthorizationBytes));
    for (auto it = headers_.cbegin(); it != headers_.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    // Last, so that it wins over an extra header of the same name.
    request.setRawHeader("X-Nimbrel-Client-Version", AMBERSTRAND_VERSION);
    return request;
}

void NimbrelApiClient::watchReply(QNetworkReply *reply)
{
    reply_ = reply;
    reply->setParent(this);
    connect(reply, &QNetworkReply::sslErrors, this, &NimbrelApiClient::onSslErrors);
    connect(reply, &QNetworkReply::finished, this, &NimbrelApiClient::httpRequestFinished);
    // The body waits in the reply until it has finished, so what the reply
    // holds is what came. Qt's network thread reads ahead of this thread
    // without bound unless the reply's buffer has one; it stops somewhat
    // short of that bound, so the bound lies well past the cap, which
    // readyRead then finds passed.
    reply->setReadBufferSize(2 * max_reply_bytes_);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { checkBody(reply, 0); });
    connect(reply, &QNetworkReply::readyRead, this,
            [this, reply] { checkBody(reply, reply->bytesAvailable()); });
}

void NimbrelApiClient::get(const QUrl &url)
{
    deadline_->start(requestDeadlineMs());
    sendGet(url);
}

void NimbrelApiClient::post(const QUrl &url, const QByteArray &body, bool is_put)
{
    deadline_->start(requestDeadlineMs());
    sendPost(url, body, is_put);
}

void NimbrelApiClient::deleteResource(const QUrl &url, const QByteArray &body)
{
    deadline_->start(requestDeadlineMs());
    sendDelete(url, body);
}

bool NimbrelApiClient::haveManager()
{
    if (sharedManagerOrNew())
        return true;
    // The application is closing: nothing is sent; the failure arrives only
    // if an event loop still runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Q_EMIT networkError(QNetworkReply::OperationCanceledError,
                                QStringLiteral("the application is closing"));
        },
        Qt::QueuedConnection);
    return false;
}

void NimbrelApiClient::sendGet(const QUrl &url)
{
    if (haveManager())
        watchReply(qnam_->get(prepareRequest(url)));
}

void NimbrelApiClient::sendPost(const QUrl &url, const QByteArray &body, bool is_put)
{
    body_ = body;
    if (!haveManager())
        return;
    QNetworkRequest request = prepareRequest(url);
    if (!headers_.contains("Content-Type"))
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    watchReply(is_put ? qnam_->put(request, body) : qnam_->post(request, body));
}

void NimbrelApiClient::sendDelete(const QUrl &url, const QByteArray &body)
{
    body_ = body;
    if (haveManager())
        watchReply(qnam_->sendCustomRequest(prepareRequest(url), "DELETE", body));
}

void NimbrelApiClient::releaseReply(QNetworkReply *reply)
{
    if (reply->property(kAskingProperty).toBool())
        reply->setProperty(kReleasedProperty, true);
    else
        reply->deleteLater();
}

void NimbrelApiClient::checkBody(QNetworkReply *reply, qint64 received)
{
    if (!reply->isRunning() || reply->property(kCutProperty).toInt() != int(Cut::None))
        return;
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if ((announced.isValid() && announced.toLongLong() > max_reply_bytes_) ||
        received > max_reply_bytes_)
        cutReply(reply, Cut::TooLarge);
}

void NimbrelApiClient::cutReply(QNetworkReply *reply, Cut why)
{
    reply->setProperty(kCutProperty, int(why));
    // finished() comes from inside abort() and reports the cut.
    reply->abort();
}

void NimbrelApiClient::onDeadline()
{
    if (reply_ && reply_->isRunning())
        cutReply(reply_, Cut::Deadline);
}

void NimbrelApiClient::reportCut(QNetworkReply *reply, Cut why, int status)
{
    const QByteArray url = urlText(reply->url());
    if (why == Cut::Deadline) {
        ServerStatusService::instance()->updateOnFailedRequest(reply->url());
        qWarning("[api] request %s did not end within %d ms\n", url.constData(),
                 requestDeadlineMs());
        Q_EMIT networkError(QNetworkReply::TimeoutError,
                            tr("The server did not finish its answer in time"));
        return;
    }
    ServerStatusService::instance()->updateOnSuccessfullRequest(reply->url());
    qWarning("[api] the answer to %s is larger than %lld bytes\n", url.constData(),
             static_cast<long long>(max_reply_bytes_));
    if (status >= 400 && status <= 599) {
        error_body_ = reply->readAll().left(max_reply_bytes_);
        Q_EMIT requestFailed(status);
    } else {
        Q_EMIT requestFailed(500);
    }
}

void NimbrelApiClient::httpRequestFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != reply_)
        return;
    const QByteArray url = urlText(reply->url());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    const Cut cut = Cut(reply->property(kCutProperty).toInt());
    if (cut != Cut::None) {
        deadline_->stop();
        reportCut(reply, cut, status);
        return;
    }

    if (status == 0 && reply->error() != QNetworkReply::NoError) {
        if (NetworkManager::instance()->shouldRetry(reply->error())) {
            qWarning("[api] network proxy error, retrying\n");
            resendRequest(reply->url());
            return;
        }
        deadline_->stop();
        ServerStatusService::instance()->updateOnFailedRequest(reply->url());
        NetworkStatusDetector::instance()->setNetworkFailure(reply->error());
        qWarning("[api] network error for %s: %s\n", url.constData(),
                 reply->errorString().toUtf8().constData());
        Q_EMIT networkError(reply->error(), reply->errorString());
        return;
    }

    // Any HTTP status, errors included, shows that the server answered.
    ServerStatusService::instance()->updateOnSuccessfullRequest(reply->url());
    if (handleHttpRedirect())
        return;
    deadline_->stop();
    if (status < 400 || status > 599) {
        Q_EMIT requestSuccess(*reply);
        return;
    }
    error_body_ = reply->readAll();
    qWarning("request failed for %s: %s\n", url.constData(), error_body_.left(300).constData());
    if (error_body_.size() > 300)
        qDebug("request failed for %s: %s\n", url.constData(), error_body_.constData());
    Q_EMIT requestFailed(status);
}

bool NimbrelApiClient::handleHttpRedirect()
{
    QNetworkReply *reply = reply_;
    QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty())
        return false;
    if (target.isRelative())
        target = reply->url().resolved(target);

    // A file rename or move that the server answers with a redirect to the
    // new path has succeeded: it is not followed, and reported as a success.
    static const QRegularExpression file_path("/api2/repos/[^/]+/file/");
    if (reply->operation() == QNetworkAccessManager::PostOperation &&
        target.path().contains(file_path)) {
        const QString from = pathItem(reply->url());
        const QString to = pathItem(target);
        if (!from.isEmpty() && !to.isEmpty() && from != to)
            return false;
    }

    const QByteArray url = urlText(reply->url());
    if (!redirectAllowed(reply->url(), target)) {
        qWarning("refused redirect for %s\n", url.constData());
        Q_EMIT requestFailed(500);
        return true;
    }
    if (redirect_count_++ < kMaxRedirects) {
        resendRequest(target);
    } else {
        Q_EMIT requestFailed(500);
        qWarning("too many redirects for %s\n", url.constData());
    }
    return true;
}

// The request is sent again with its token, headers and body, so a redirect
// may only lead where they belong: http or https, never from https to http,
// and for a request with a token or a body only to the same host (the same
// scheme and port, or from http to https).
bool NimbrelApiClient::redirectAllowed(const QUrl &from, const QUrl &to) const
{
    const QString scheme = to.scheme();
    if (scheme != "http" && scheme != "https")
        return false;
    if (from.scheme() == "https" && scheme == "http")
        return false;
    const bool has_body =
        reply_->operation() != QNetworkAccessManager::GetOperation && !body_.isEmpty();
    if (token_.isEmpty() && !has_body)
        return true;
    if (from.host().compare(to.host(), Qt::CaseInsensitive) != 0)
        return false;
    if (from.scheme() == scheme)
        return from.port(scheme == "https" ? 443 : 80) == to.port(scheme == "https" ? 443 : 80);
    return true;
}

void NimbrelApiClient::resendRequest(const QUrl &url)
{
    switch (reply_->operation()) {
    case QNetworkAccessManager::GetOperation:
        releaseReply(reply_);
        sendGet(url);
        break;
    case QNetworkAccessManager::PutOperation:
        sendPost(url, body_, true);
        break;
    case QNetworkAccessManager::PostOperation:
        sendPost(url, body_, false);
        break;
    case QNetworkAccessManager::CustomOperation:
        releaseReply(reply_);
        sendDelete(url, body_);
        break;
    default:
        break;
    }
}

void NimbrelApiClient::onSslErrors(const QList<QSslError> &errors)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    // Without the application object nobody can trust a certificate: the
    // reply fails with its TLS error.
    if (!reply || errors.isEmpty() || !nimbApplet)
        return;
    const QUrl url = reply->url();
    const QSslCertificate cert = errors.first().certificate();
    if (cert.isNull()) {
        qWarning("the certificate for %s is null", urlText(url).constData());
        return;
    }
    CertsManager *certs = nimbApplet->certsManager();
    const QSslCertificate saved = certs->getCertificate(url);
    const QByteArray errors_text = dumpSslErrors(errors).toUtf8();
    const QByteArray cipher_text = dumpCipher(reply->sslConfiguration().sessionCipher()).toUtf8();
    const QString cert_text = dumpCertificate(cert);

    bool settled = !saved.isNull() && saved == cert;
    for (const QSslError &error : errors)
        settled = settled && trustSettles(saved, error);
    if (settled) {
        reply->ignoreSslErrors();
        return;
    }

    qWarning("\n= SslError =\n%s", errors_text.constData());
    qWarning("%s", cipher_text.constData());
    qWarning("%s", cert_text.toUtf8().constData());
    const bool swapped = !saved.isNull() && saved != cert;
    if (swapped)
        qWarning("%s", dumpCertificate(saved).toUtf8().constData());

    // The question's nested event loop may end the reply and free this
    // client (see DESIGN): the reply waits outside the client until the
    // question is over.
    const QPointer<NimbrelApiClient> self(this);
    reply->setParent(nullptr);
    reply->setProperty(kAskingProperty, true);
    bool go_on = false;
    bool remember = false;
    if (!swapped) {
        // Every error goes into the detail: the user judges all of them.
        go_on = nimbApplet->detailedYesOrNoBox(
            tr("<b>Warning:</b> The ssl certificate of this server is not trusted, proceed "
               "anyway?"),
            dumpSslErrors(errors) + cert_text, nullptr, false, Qt::RichText);
        remember = go_on;
    } else {
        SslConfirmDialog dialog(url, cert, saved, nimbApplet->mainWindow());
        go_on = runModal(&dialog) == QDialog::Accepted;
        remember = go_on && dialog.rememberChoice();
    }
    reply->setProperty(kAskingProperty, false);
    // The user's trust holds for the certificate, whatever became of this
    // request.
    if (remember)
        certs->saveCertificate(url, cert);
    if (!self || reply->property(kReleasedProperty).toBool()) {
        // Freed from the event loop, once Qt's own signal handling of the
        // reply has returned.
        reply->deleteLater();
        return;
    }
    reply->setParent(this);
    if (go_on)
        reply->ignoreSslErrors();
    else if (swapped)
        reply->abort();
}

void NimbrelApiClient::doAbort()
{
    if (reply_ && reply_->isRunning()) {
        qWarning("aborting api request %s on network error", urlText(reply_->url()).constData());
        reply_->abort();
    }
}
