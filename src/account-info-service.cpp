/*
 * Runs two request-and-reply flows against the server of the current account: one refreshes stored
 * account details, the other opens a web page with a login token. Each flow reads the current
 * account once, hands it to a request object parented to the service, and returns; the outcome
 * arrives later in a slot. The slots find their request through sender() and take the account from
 * it, so switching accounts in between does not mix up replies.
 */
#include "account-info-service.h"

#include "account-manager.h"
#include "desktop-glue.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "server-api/account-requests.h"
#include "server-api/api-error.h"
#include "url-utils.h"

#include <QUrl>

namespace
{

// The first server version that hands out web login tokens, as
// major * 2^20 + minor * 2^10 + patch.
constexpr unsigned kLoginTokenVersion = (4u << 20) + (2u << 10);

// Gives an empty Account while the applet or its manager does not exist, so callers test the token
// or server address instead of pointers.
Account currentAccount()
{
    if (!nimbApplet || !nimbApplet->accountManager())
        return Account();
    return nimbApplet->accountManager()->currentAccount();
}

// Packs the parts so that a plain integer comparison orders versions: 4.2.0 gives 4194304 + 2048 =
// 4196352, above 4.1.9 at 4195337. This holds while minor and patch stay below 1024.
unsigned versionNumber(const ServerInfo &info)
{
    return (unsigned(info.majorVersion) << 20) + (unsigned(info.minorVersion) << 10) +
           unsigned(info.patchVersion);
}

} // namespace

AccountInfoService *AccountInfoService::instance()
{
    return processInstance<AccountInfoService>();
}

void AccountInfoService::refresh()
{
    const Account account = currentAccount();
    if (account.token.isEmpty())
        return;
    auto *request = new FetchAccountInfoRequest(account);
    // A child, so that a service freed while it is in flight frees it too.
    request->setParent(this);
    connect(request, &FetchAccountInfoRequest::success, this,
            &AccountInfoService::onFetchAccountInfoSuccess);
    connect(request, &FetchAccountInfoRequest::failed, this,
            &AccountInfoService::onFetchAccountInfoFailed);
    request->send();
}

void AccountInfoService::onFetchAccountInfoSuccess(const AccountInfo &info)
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot does
    // nothing.
    auto *request = qobject_cast<FetchAccountInfoRequest *>(sender());
    if (!request)
        return;
    if (nimbApplet && nimbApplet->accountManager())
        nimbApplet->accountManager()->updateAccountInfo(request->account(), info);
    // The request is still emitting its signal here, so deletion must wait for the event loop.
    request->deleteLater();
}

void AccountInfoService::onFetchAccountInfoFailed()
{
    if (QObject *request = sender())
        request->deleteLater();
}

AutoLoginService *AutoLoginService::instance()
{
    return processInstance<AutoLoginService>();
}

void AutoLoginService::startAutoLogin(const QString &next)
{
    const Account account = currentAccount();
    QUrl target = QUrl(next, QUrl::TolerantMode);
    if (target.isRelative()) {
        if (account.serverUrl.isEmpty()) {
            qWarning("no account to open %s on", qPrintable(next));
            return;
        }
        target = account.getAbsoluteUrl(next);
    }
    if (account.token.isEmpty() || versionNumber(account.serverInfo) < kLoginTokenVersion) {
        openUrl(target);
        return;
    }
    // The empty host still renders as "//": cut it to keep the path with
    // its query and fragment.
    QUrl next_url = target;
    next_url.setScheme(QString());
    next_url.setHost(QString(""));
    next_url.setPort(-1);
    const QString next_path = next_url.toString().mid(2);

    auto *request = new GetLoginTokenRequest(account, next_path);
    request->setParent(this);
    connect(request, &GetLoginTokenRequest::success, this,
            &AutoLoginService::onGetLoginTokenSuccess);
    connect(request, &GetLoginTokenRequest::failed, this, &AutoLoginService::onGetLoginTokenFailed);
    request->send();
}

void AutoLoginService::onGetLoginTokenSuccess(const QString &token)
{
    auto *request = qobject_cast<GetLoginTokenRequest *>(sender());
    if (!request)
        return;
    const QUrl url = includeQueryParams(request->account().getAbsoluteUrl("/client-login/"),
                                        {{"token", token}, {"next", request->nextUrl()}});
    openUrl(url);
    request->deleteLater();
}

void AutoLoginService::onGetLoginTokenFailed(const ApiError &error)
{
    auto *request = qobject_cast<GetLoginTokenRequest *>(sender());
    if (!request)
        return;
    qWarning("get login token failed: %s\n", error.toString().toUtf8().constData());
    // nextUrl() holds only the path, so the server address is put back in front.
    openUrl(request->account().getAbsoluteUrl(request->nextUrl()));
    request->deleteLater();
}
