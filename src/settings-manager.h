// The user's preferences. The daemon's settings are cached here, so that the
// settings dialog shows them without calls to the daemon; the others live in
// the platform settings store (QSettings). The manager applies the proxy
// choice to the client's own network access and hands it to the daemon,
// writes "system-proxy.txt" for the daemon's start, and, while the choice is
// "system", looks the system proxy up every 5 seconds on the global thread
// pool. One instance (processInstance), made with the application object
// and never deleted by it. GUI thread, except the pollers' lookups.
//
// DESIGN
// - Every daemon call goes through the application object's RPC client, read
//   anew for each call (it is replaced after a daemon restart). A call that
//   fails leaves the cache as it was and reports nothing; without a client
//   every call fails.
// - Setters do nothing for a value equal to the cached one, and cache the
//   new value only once the daemon accepted it.
// - The system-proxy timer runs exactly while the proxy choice is "system".
//   A poller's result comes back queued; only a proxy different from the
//   last one reported is written to the daemon, and a new choice forgets
//   that one (it overwrote what the polls had written). A poll's writes are
//   the daemon manager's background calls: unanswered ones are made again
//   at the next poll.
//
// - The RPC client reads a key the daemon never stored as a null string,
//   which is how a new daemon's proxy choice becomes "system". Choice
//   "system": the process follows the system configuration (Debian's Qt asks
//   libproxy, which without a desktop setting reads http_proxy and kin) and
//   the shared managers get a DefaultProxy (so a proxy chosen earlier in the
//   run no longer holds); the poller runs for the current account's server
//   while that account is logged in. HTTP, SOCKS and none go to
//   NetworkManager::applyProxy.
#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>

class QTimer;

class SettingsManager : public QObject
{
    Q_OBJECT
public:
    // The proxy choice. Types: 0 none, 1 HTTP, 2 SOCKS, 3 system.
    struct NimbrelProxy {
        enum Type { NoProxy = 0, HttpProxy = 1, SocksProxy = 2, SystemProxy = 3 };

        int type = NoProxy;
        QString host;
        int port = 0;
        QString username;
        QString password;

        // Two "none" or two "system" choices are equal whatever else they
        // hold; other types compare host, port and credentials.
        bool operator==(const NimbrelProxy &other) const;
        bool operator!=(const NimbrelProxy &other) const { return !(*this == other); }
        // None: a NoProxy proxy. Otherwise an HTTP proxy (type 1) or a
        // SOCKS 5 proxy (any other type) of this host and port; credentials
        // for types 1 and 2 only when both are given.
        void toQtNetworkProxy(QNetworkProxy *proxy) const;
        // Replaces this choice: an HTTP proxy becomes type 1, a SOCKS 5
        // proxy type 2 (with host, port and credentials); anything else
        // none.
        void fromQtNetworkProxy(const QNetworkProxy &proxy);
    };

    SettingsManager();

    // Fills the cache from the daemon, loads and applies the proxy, reads
    // the login item and the sort order, and settles the file-manager
    // extension. A failed read leaves its value as it was.
    void loadSettings();

    bool autoSync() const { return auto_sync_; }
    bool notify() const { return notify_; }
    bool autoStart() const { return auto_start_; }
    bool allowInvalidWorktree() const { return allow_invalid_worktree_; }
    bool allowRepoNotFoundOnServer() const { return allow_repo_not_found_on_server_; }
    bool syncExtraTempFile() const { return sync_extra_temp_file_; }
    int maxDownloadRatio() const { return max_download_ratio_; }
    int maxUploadRatio() const { return max_upload_ratio_; }
    bool httpSyncCertVerifyDisabled() const { return verify_http_sync_cert_disabled_; }
    int deleteConfirmThreshold() const { return delete_confirm_threshold_; }
    int repoSortOrder() const { return repo_sort_order_; }
    NimbrelProxy proxy() const { return current_proxy_; }

    // Daemon settings: nothing for the cached value; cached once the daemon
    // took it.
    void setNotify(bool notify);
    void setAllowInvalidWorktree(bool allow);
    void setSyncExtraTempFile(bool sync);
    void setAllowRepoNotFoundOnServer(bool allow);
    void setHttpSyncCertVerifyDisabled(bool disabled);
    void setDeleteConfirmThreshold(int value);
    // Rates in KB/s; the daemon gets bytes per second.
    void setMaxDownloadRatio(unsigned int kb);
    void setMaxUploadRatio(unsigned int kb);

    // Turns automatic sync of every library on or off in the daemon. On
    // success caches it, sets the tray state, emits autoSyncChanged and
    // returns 0; on failure returns the daemon call's negative result and
    // changes nothing.
    int setAutoSync(bool auto_sync);

    // The login item; cached when it differs and the change succeeded.
    void setAutoStart(bool auto_start);

    bool hideMainWindowWhenStarted();
    void setHideMainWindowWhenStarted(bool hide);
    bool hideDockIcon();
    // Stores the choice, applies it (no dock here) and brings the main
    // window forward when it is shown.
    void setHideDockIcon(bool hide);

    // The name the daemon reports for this computer; the host name until
    // one is set. Setting it also sets the daemon's "client_name".
    QString getComputerName();
    void setComputerName(const QString &name);

    QString getLastShibUrl();
    void setLastShibUrl(const QString &url);
    void setRepoSortOrder(int order);

    // Read from or written to the daemon each time, not cached; a write's
    // result is not checked. The first is true unless the daemon holds
    // exactly "false", the second true only for exactly "true".
    bool getHideWindowsIncompatibilityPathMsg();
    void setHideWindowsIncompatibilityPathMsg(bool hide);
    bool getIgnoreSymlinks();
    void setIgnoreSymlinks(bool ignore);

    // Whether the user wants the file-manager extension (stored), setting it
    // (and switching the extension when it is installed), and whether it is
    // installed.
    bool getFinderSyncExtension();
    void setFinderSyncExtension(bool enabled);
    bool getFinderSyncExtensionAvailable();

    // A different choice is cached, written to the daemon and applied.
    void setProxy(const NimbrelProxy &proxy);

    // Writes the system proxy for `url` into `path` for the daemon's start;
    // a failed write is not reported.
    void writeSystemProxyInfo(const QUrl &url, const QString &path);

    // Clears the whole platform settings store, every group of it.
    static void removeAllSettings();

Q_SIGNALS:
    void autoSyncChanged(bool auto_sync);

public Q_SLOTS:
    // Every 5 s while the choice is "system": starts a lookup for the
    // current account's server, when that account is logged in.
    void checkSystemProxy();
    // A lookup's result: written to the daemon when the choice is still
    // "system" and the proxy differs from the last one reported.
    void onSystemProxyPolled(const QNetworkProxy &proxy);

private:
    void loadProxySettings();
    void applyProxySettings();
    void writeProxySettingsToDaemon(const NimbrelProxy &proxy);
    void writeProxyDetailsToDaemon(const NimbrelProxy &proxy);
    // Writes "true"/"false" under `key` and caches `value` in `*cached` once
    // the daemon took it; nothing when it equals the cached value.
    void setDaemonFlag(const char *key, bool value, bool *cached);

    bool auto_sync_;
    bool notify_;
    bool auto_start_;
    bool allow_invalid_worktree_;
    bool allow_repo_not_found_on_server_;
    bool sync_extra_temp_file_;
    int max_download_ratio_;
    int max_upload_ratio_;
    bool verify_http_sync_cert_disabled_;
    int delete_confirm_threshold_;
    int repo_sort_order_;
    NimbrelProxy current_proxy_;
    QNetworkProxy last_system_proxy_;
    QTimer *check_system_proxy_timer_;
};
