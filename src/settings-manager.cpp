/*
 * Holds the client's preferences and passes each change to where it takes effect: the daemon over
 * RPC, QSettings, the automatic start, the Finder extension or Qt's network proxy. loadSettings
 * fills the cached members; the setters of cached daemon flags and limits change their member only
 * after the daemon accepted the call. The proxy has its own path: loadProxySettings or setProxy
 * sets current_proxy_, and applyProxySettings then acts on it. In system mode a timer makes
 * checkSystemProxy poll the system on a pool thread, and onSystemProxyPolled hands a changed
 * result to the daemon.
 */
#include "settings-manager.h"

#include "account-manager.h"
#include "daemon-manager.h"
#include "desktop-glue.h"
#include "finder-sync-extension-helper.h"
#include "file-utils.h"
#include "network-manager.h"
#include "nimbrel-applet.h"
#include "rpc/nimbrel-rpc-client.h"
#include "system-proxy-poller.h"
#include "views/main-window.h"

#include "views/tray-icon.h"

#include <QHostInfo>
#include <QNetworkProxyFactory>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace
{

const int kCheckSystemProxyIntervalMs = 5000;

const char kBehaviorGroup[] = "Behavior";
const char kSettingsGroup[] = "Settings";
const char kRepoSortOrdersKey[] = "repo_sort_orders";

// The application object's RPC client for one call; null (every call fails)
// before the client exists.
std::shared_ptr<NimbrelRpcClient> rpcClient()
{
    return nimbApplet ? nimbApplet->rpcClient() : nullptr;
}

QVariant storedValue(const char *group, const char *key, const QVariant &default_value)
{
    QSettings settings;
    settings.beginGroup(group);
    return settings.value(key, default_value);
}

void storeValue(const char *group, const char *key, const QVariant &value)
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(key, value);
}

} // namespace

// Two NoProxy or two SystemProxy values are equal whatever address they carry, because these modes
// do not use it; the manual types compare address and credentials too.
bool SettingsManager::NimbrelProxy::operator==(const NimbrelProxy &other) const
{
    if (type != other.type)
        return false;
    if (type == NoProxy || type == SystemProxy)
        return true;
    return host == other.host && port == other.port && username == other.username &&
           password == other.password;
}

// Writes into the caller's object. SystemProxy must be handled before the call, as
// applyProxySettings does: any type other than NoProxy and HttpProxy comes out as Socks5.
void SettingsManager::NimbrelProxy::toQtNetworkProxy(QNetworkProxy *proxy) const
{
    if (type == NoProxy) {
        proxy->setType(QNetworkProxy::NoProxy);
        return;
    }
    proxy->setType(type == HttpProxy ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy);
    proxy->setHostName(host);
    proxy->setPort(quint16(port));
    if ((type == HttpProxy || type == SocksProxy) && !username.isEmpty() && !password.isEmpty()) {
        proxy->setUser(username);
        proxy->setPassword(password);
    }
}

// Starts from a default value, so nothing of an earlier proxy survives. Only HTTP and SOCKS5 bring
// a type and credentials; another proxy kind leaves the default type, with host and port filled
// in.
void SettingsManager::NimbrelProxy::fromQtNetworkProxy(const QNetworkProxy &proxy)
{
    *this = NimbrelProxy();
    if (proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::DefaultProxy)
        return;
    host = proxy.hostName();
    port = proxy.port();
    if (proxy.type() == QNetworkProxy::HttpProxy)
        type = HttpProxy;
    else if (proxy.type() == QNetworkProxy::Socks5Proxy)
        type = SocksProxy;
    else
        return;
    username = proxy.user();
    password = proxy.password();
}

// Sets the values that stay in force for each setting loadSettings cannot read, such as a delete
// threshold of 500 without a daemon. The timer is only prepared here; applyProxySettings starts it
// when the system's proxy is in use.
SettingsManager::SettingsManager()
    : auto_sync_(true), notify_(true), auto_start_(false), allow_invalid_worktree_(false),
      allow_repo_not_found_on_server_(false), sync_extra_temp_file_(false), max_download_ratio_(0),
      max_upload_ratio_(0), verify_http_sync_cert_disabled_(false), delete_confirm_threshold_(500),
      repo_sort_order_(0), check_system_proxy_timer_(new QTimer(this))
{
    check_system_proxy_timer_->setInterval(kCheckSystemProxyIntervalMs);
    connect(check_system_proxy_timer_, &QTimer::timeout, this, &SettingsManager::checkSystemProxy);
}

void SettingsManager::loadSettings()
{
    if (const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient()) {
        QString text;
        int value = 0;
        // Any text but "off" means on, while the flags below need exactly "true"; a failed read
        // leaves the member as it was.
        if (rpc->nimbrelGetConfig("notify_sync", &text) >= 0)
            notify_ = text != "off";
        // Bytes per second to KB/s.
        if (rpc->nimbrelGetConfigInt("download_limit", &value) >= 0)
            max_download_ratio_ = value >> 10;
        if (rpc->nimbrelGetConfigInt("upload_limit", &value) >= 0)
            max_upload_ratio_ = value >> 10;
        const std::pair<const char *, bool *> flags[] = {
            {"allow_invalid_worktree", &allow_invalid_worktree_},
            {"sync_extra_temp_file", &sync_extra_temp_file_},
            {"allow_repo_not_found_on_server", &allow_repo_not_found_on_server_},
            {"disable_verify_certificate", &verify_http_sync_cert_disabled_}};
        for (const auto &[key, cached] : flags) {
            if (rpc->nimbrelGetConfig(key, &text) >= 0)
                *cached = text == "true";
        }
        if (rpc->nimbrelGetConfigInt("delete_confirm_threshold", &value) >= 0)
            delete_confirm_threshold_ = value;
    }

    loadProxySettings();
    applyProxySettings();

    auto_start_ = get_nimbrel_auto_start() != 0;
    repo_sort_order_ = QSettings().value(kRepoSortOrdersKey, 0).toInt();

    FinderSyncExtensionHelper::reinstall(false);
    // Stores and applies the stored choice again; with nothing stored that is true, so the
    // extension is switched on by default when it is installed.
    setFinderSyncExtension(getFinderSyncExtension());
}

// The cached value follows the daemon: when there is no client or the call fails, it keeps the old
// value, so setting the same value again is a real retry and not stopped by the first test.
void SettingsManager::setDaemonFlag(const char *key, bool value, bool *cached)
{
    if (*cached == value)
        return;
    const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    if (rpc && rpc->nimbrelSetConfig(key, value ? "true" : "false") >= 0)
        *cached = value;
}

void SettingsManager::setNotify(bool notify)
{
    if (notify_ == notify)
        return;
    const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    if (rpc && rpc->nimbrelSetConfig("notify_sync", notify ? "on" : "off") >= 0)
        notify_ = notify;
}

void SettingsManager::setAllowInvalidWorktree(bool allow)
{
    setDaemonFlag("allow_invalid_worktree", allow, &allow_invalid_worktree_);
}

void SettingsManager::setSyncExtraTempFile(bool sync)
{
    setDaemonFlag("sync_extra_temp_file", sync, &sync_extra_temp_file_);
}

void SettingsManager::setAllowRepoNotFoundOnServer(bool allow)
{
    setDaemonFlag("allow_repo_not_found_on_server", allow, &allow_repo_not_found_on_server_);
}

void SettingsManager::setHttpSyncCertVerifyDisabled(bool disabled)
{
    setDaemonFlag("disable_verify_certificate", disabled, &verify_http_sync_cert_disabled_);
}

void SettingsManager::setDeleteConfirmThreshold(int value)
{
    if (delete_confirm_threshold_ == value)
        return;
    const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    if (rpc && rpc->nimbrelSetConfigInt("delete_confirm_threshold", value) == 0)
        delete_confirm_threshold_ = value;
}

// Takes KB/s and sends bytes per second: 100 becomes 100 << 10 = 102400, which loadSettings shifts
// back to 100. A daemon limit of 1500 bytes reads as 1, since the shift drops the remainder.
void SettingsManager::setMaxDownloadRatio(unsigned int kb)
{
    if (max_download_ratio_ == int(kb))
        return;
    const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    if (rpc && rpc->setDownloadRateLimit(int(kb << 10)) >= 0)
        max_download_ratio_ = int(kb);
}

void SettingsManager::setMaxUploadRatio(unsigned int kb)
{
    if (max_upload_ratio_ == int(kb))
        return;
    const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    if (rpc && rpc->setUploadRateLimit(int(kb << 10)) >= 0)
        max_upload_ratio_ = int(kb);
}

// Calls the daemon even when the value is unchanged. A negative result, -1 when there is no
// client, is returned before the member, the tray icon or any listener sees the new state.
int SettingsManager::setAutoSync(bool auto_sync)
{
    const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    const int ret = rpc ? rpc->setAutoSync(auto_sync) : -1;
    if (ret < 0)
        return ret;
    auto_sync_ = auto_sync;
    // nimbApplet needs no test here: rpcClient() gives a client only when it is set, and without a
    // client ret was -1.
    if (NimbrelTrayIcon *tray = nimbApplet->trayIcon())
        tray->setState(auto_sync ? NimbrelTrayIcon::TRAY_DAEMON_UP
                                 : NimbrelTrayIcon::TRAY_AUTO_SYNC_DISABLED,
                       QString());
    Q_EMIT autoSyncChanged(auto_sync);
    return 0;
}

void SettingsManager::setAutoStart(bool auto_start)
{
    if (auto_start_ != auto_start && set_nimbrel_auto_start(auto_start) >= 0)
        auto_start_ = auto_start;
}

bool SettingsManager::hideMainWindowWhenStarted()
{
    return storedValue(kBehaviorGroup, "hideMainWindowWhenStarted", false).toBool();
}

void SettingsManager::setHideMainWindowWhenStarted(bool hide)
{
    storeValue(kBehaviorGroup, "hideMainWindowWhenStarted", hide);
}

bool SettingsManager::hideDockIcon()
{
    return storedValue(kBehaviorGroup, "hideDockIcon", false).toBool();
}

void SettingsManager::setHideDockIcon(bool hide)
{
    storeValue(kBehaviorGroup, "hideDockIcon", hide);
    set_nimbrel_dock_icon_style(hide);
    // Bringing a hidden window forward does nothing, so a hidden one is left
    // without a native window rather than given one for nothing.
    MainWindow *window = nimbApplet ? nimbApplet->mainWindow() : nullptr;
    if (window && window->isVisible())
        utils::mac::orderFrontRegardless(window->winId(), false);
}

// Until a name is saved this gives the machine's current host name, which is not stored, so it
// follows a renamed machine.
QString SettingsManager::getComputerName()
{
    return storedValue(kSettingsGroup, "computerName", QHostInfo::localHostName()).toString();
}

void SettingsManager::setComputerName(const QString &name)
{
    storeValue(kSettingsGroup, "computerName", name);
    if (const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient())
        rpc->nimbrelSetConfig("client_name", name);
}

QString SettingsManager::getLastShibUrl()
{
    return storedValue(kSettingsGroup, "lastShiburl", QString()).toString();
}

void SettingsManager::setLastShibUrl(const QString &url)
{
    storeValue(kSettingsGroup, "lastShiburl", url);
}

// The key lies outside both groups, so it must be written and read with a plain QSettings, as
// loadSettings does.
void SettingsManager::setRepoSortOrder(int order)
{
    QSettings().setValue(kRepoSortOrdersKey, order);
    repo_sort_order_ = order;
}

// Messages count as hidden unless the daemon says "false"; without a client value stays null and
// the result is true.
bool SettingsManager::getHideWindowsIncompatibilityPathMsg()
{
    QString value;
    if (const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient())
        rpc->nimbrelGetConfig("hide_windows_incompatible_path_notification", &value);
    return value != "false";
}

void SettingsManager::setHideWindowsIncompatibilityPathMsg(bool hide)
{
    if (const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient())
        rpc->nimbrelSetConfig("hide_windows_incompatible_path_notification",
                              hide ? "true" : "false");
}

// Only an explicit "true" counts, so without a client the answer is false.
bool SettingsManager::getIgnoreSymlinks()
{
    QString value;
    if (const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient())
        rpc->nimbrelGetConfig("ignore_symlinks", &value);
    return value == "true";
}

void SettingsManager::setIgnoreSymlinks(bool ignore)
{
    if (const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient())
        rpc->nimbrelSetConfig("ignore_symlinks", ignore ? "true" : "false");
}

bool SettingsManager::getFinderSyncExtension()
{
    return storedValue(kSettingsGroup, "finderSync", true).toBool();
}

// The choice is stored before the extension is looked for, so one that is missing now gets it at a
// later loadSettings().
void SettingsManager::setFinderSyncExtension(bool enabled)
{
    storeValue(kSettingsGroup, "finderSync", enabled);
    if (!FinderSyncExtensionHelper::isInstalled()) {
        qWarning("Unable to find FinderSync Extension");
        return;
    }
    if (enabled != FinderSyncExtensionHelper::isEnabled() &&
        !FinderSyncExtensionHelper::setEnable(enabled))
        qWarning("Unable to enable FinderSync Extension");
}

bool SettingsManager::getFinderSyncExtensionAvailable()
{
    return FinderSyncExtensionHelper::isInstalled();
}

// Members are set before applyProxySettings, which reads current_proxy_ and not the argument. An
// equal proxy ends the call at once, with no daemon write.
void SettingsManager::setProxy(const NimbrelProxy &proxy)
{
    if (proxy == current_proxy_)
        return;
    current_proxy_ = proxy;
    // Another choice overwrites the proxy the polls gave the daemon: the
    // next poll in system mode must write again, even an unchanged proxy.
    last_system_proxy_ = QNetworkProxy();
    writeProxySettingsToDaemon(proxy);
    applyProxySettings();
}

// A failed read returns with current_proxy_ as it was. Manual details are gathered in locals and
// assigned only when all have been read, so a failure halfway cannot leave a mix of old and new
// fields.
void SettingsManager::loadProxySettings()
{
    const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    QString use_proxy;
    if (!rpc || rpc->nimbrelGetConfig("use_proxy", &use_proxy) < 0)
        return;
    if (use_proxy.isNull()) {
        // Never chosen (a new daemon): the system's proxy, and the daemon
        // learns it.
        current_proxy_ = NimbrelProxy();
        current_proxy_.type = NimbrelProxy::SystemProxy;
        writeProxySettingsToDaemon(current_proxy_);
        return;
    }
    if (use_proxy != "true")
        return;

    QString use_system_proxy;
    if (rpc->nimbrelGetConfig("use_system_proxy", &use_system_proxy) >= 0 &&
        use_system_proxy == "true") {
        current_proxy_ = NimbrelProxy();
        current_proxy_.type = NimbrelProxy::SystemProxy;
        return;
    }

    QString host, type;
    int port = 0;
    if (rpc->nimbrelGetConfig("proxy_addr", &host) < 0 ||
        rpc->nimbrelGetConfigInt("proxy_port", &port) < 0 ||
        rpc->nimbrelGetConfig("proxy_type", &type) < 0)
        return;
    if (type == "http" || type == "socks") {
        QString username, password;
        if (rpc->nimbrelGetConfig("proxy_username", &username) < 0 ||
            rpc->nimbrelGetConfig("proxy_password", &password) < 0)
            return;
        current_proxy_.type = type == "http" ? NimbrelProxy::HttpProxy : NimbrelProxy::SocksProxy;
        current_proxy_.host = host;
        current_proxy_.port = port;
        current_proxy_.username = username;
        current_proxy_.password = password;
    } else if (!type.isEmpty()) {
        qWarning("Unsupported proxy_type %s", type.toUtf8().constData());
    } else {
        current_proxy_ = NimbrelProxy();
    }
}

void SettingsManager::applyProxySettings()
{
    if (current_proxy_.type == NimbrelProxy::SystemProxy) {
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        // The managers follow the process (and so the system) again; without
        // this they would keep a proxy chosen earlier in this run.
        NetworkManager::instance()->applyProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        // Starting a running timer would begin its 5000 ms anew, so repeated calls would keep
        // putting off the next poll.
        if (!check_system_proxy_timer_->isActive())
            check_system_proxy_timer_->start(kCheckSystemProxyIntervalMs);
        return;
    }
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    check_system_proxy_timer_->stop();
    if (current_proxy_.type == NimbrelProxy::NoProxy)
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    QNetworkProxy proxy;
    current_proxy_.toQtNetworkProxy(&proxy);
    NetworkManager::instance()->applyProxy(proxy);
}

// The NoProxy branch leaves the daemon's other proxy keys alone; use_proxy "false" is enough for
// loadProxySettings to skip them. In system mode no address is written either, since the polls
// supply it.
void SettingsManager::writeProxySettingsToDaemon(const NimbrelProxy &proxy)
{
    const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    if (!rpc)
        return;
    if (proxy.type == NimbrelProxy::NoProxy) {
        rpc->nimbrelSetConfig("use_proxy", "false");
    } else if (proxy.type == NimbrelProxy::SystemProxy) {
        rpc->nimbrelSetConfig("use_proxy", "true");
        rpc->nimbrelSetConfig("use_system_proxy", "true");
    } else {
        rpc->nimbrelSetConfig("use_proxy", "true");
        rpc->nimbrelSetConfig("use_system_proxy", "false");
        writeProxyDetailsToDaemon(proxy);
    }
}

// Call it for HttpProxy or SocksProxy only, as both callers do: every other type would be written
// as "socks".
void SettingsManager::writeProxyDetailsToDaemon(const NimbrelProxy &proxy)
{
    const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    if (!rpc)
        return;
    rpc->nimbrelSetConfig("proxy_type", proxy.type == NimbrelProxy::HttpProxy ? "http" : "socks");
    rpc->nimbrelSetConfig("proxy_addr", proxy.host);
    rpc->nimbrelSetConfigInt("proxy_port", proxy.port);
    rpc->nimbrelSetConfig("proxy_username", proxy.username);
    rpc->nimbrelSetConfig("proxy_password", proxy.password);
}

void SettingsManager::writeSystemProxyInfo(const QUrl &url, const QString &path)
{
    // Holds the proxy password: the client's own files are 0600.
    writeFileAtomically(path, systemProxyFileText(systemProxyForUrl(url)), 0600);
}

// The lookup is made for the current account's server address, as a system may choose its proxy by
// address; without a token nothing is polled.
void SettingsManager::checkSystemProxy()
{
    if (current_proxy_.type != NimbrelProxy::SystemProxy || !nimbApplet)
        return;
    const Account account = nimbApplet->accountManager()->currentAccount();
    if (account.token.isEmpty())
        return;
    auto *poller = new SystemProxyPoller(account.serverUrl);
    // The queued connection runs the slot in this object's thread, not the pool's, so the proxy
    // members need no lock.
    connect(poller, &SystemProxyPoller::systemProxyPolled, this,
            &SettingsManager::onSystemProxyPolled, Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(poller);
}

void SettingsManager::onSystemProxyPolled(const QNetworkProxy &proxy)
{
    // The mode is tested again because another proxy may have been chosen while the poll ran;
    // writing then would overwrite that choice. An unchanged proxy costs no daemon call.
    if (current_proxy_.type != NimbrelProxy::SystemProxy || proxy == last_system_proxy_)
        return;
    NimbrelProxy polled;
    polled.fromQtNetworkProxy(proxy);
    // Holds polled by reference, so it may run only while this function has not returned.
    auto write = [this, &polled] {
        if (polled.type == NimbrelProxy::HttpProxy || polled.type == NimbrelProxy::SocksProxy) {
            writeProxyDetailsToDaemon(polled);
        } else if (const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient()) {
            // Replaces an "http" or "socks" left by an earlier poll once the system no longer
            // gives a proxy of those kinds.
            rpc->nimbrelSetConfig("proxy_type", "none");
        }
        return true;
    };
    // A poll's writes wait for nobody: background calls. Those the daemon
    // did not answer (or that were skipped) are made again at the next poll.
    DaemonManager *daemon = nimbApplet ? nimbApplet->daemonManager() : nullptr;
    if (daemon ? !daemon->backgroundCall(write) : !write())
        return;
    // Set last: from here on an equal proxy is skipped by the first test, so returning above is
    // what keeps the next poll writing.
    last_system_proxy_ = proxy;
}

// Empties QSettings alone: the cached members and the values held by the daemon stay as they are.
void SettingsManager::removeAllSettings()
{
    QSettings().clear();
}
