/*
 * Takes the client from launch to exit. start() readies folders, log, client id and certificate
 * bundle and launches the daemon; onDaemonStarted() then connects the RPC client and brings up
 * services, accounts, windows, tray and message poller. The shared RPC client sits behind a mutex
 * and is swapped after a daemon restart. A fatal error sets in_exit_, shows a box and queues the
 * exit but still returns to its caller, so the startup steps test for it and stop themselves. The
 * box functions share runBox(), which copes with a box deleted while it is open.
 */
#include "nimbrel-applet.h"

#include "account-info-service.h"
#include "account-manager.h"
#include "applet-log.h"
#include "applet-rpc-server.h"
#include "avatar-service.h"
#include "certs-manager.h"
#include "configurator.h"
#include "customization-service.h"
#include "daemon-manager.h"
#include "desktop-glue.h"
#include "dialogs/login-dialog.h"
#include "dialogs/init-virtual-drive-dialog.h"
#include "utils/paint-utils.h"
#include "dialogs/settings-dialog.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/data-manager.h"
#include "file-browser/file-cache.h"
#include "file-browser/thumbnail-service.h"
#include "file-utils.h"
#include "i18n-helper.h"
#include "message-poller.h"
#include "modal.h"
#include "paths.h"
#include "finder-sync/finder-sync-listener.h"
#include "process-singletons.h"
#include "process-utils.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/network-status-detector.h"
#include "server-status-service.h"
#include "settings-manager.h"
#include "text-utils.h"
#include "views/main-window.h"

#include "views/tray-icon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSpacerItem>
#include <QSslCertificate>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// The constructor does not set this pointer; the destructor clears it only if it still points at
// the object being destroyed.
NimbrelApplet *nimbApplet = nullptr;

namespace
{

const int kLogRotateIntervalMs = 60 * 60 * 1000;

// 20 bytes from the system's cryptographic source as 40 lower-case hex digits.
QString newDeviceId()
{
    // Five words of 4 bytes make 20 bytes, and two hex digits per byte give the 40 characters that
    // getUniqueClientId() demands when it reads the id file back.
    quint32 words[5];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex());
}

// An id another installation left in "dovel.conf" is adopted only in the
// form this client writes and reads back: 40 hexadecimal digits.
bool isClientId(const QString &id)
{
    static const QRegularExpression form("^[0-9a-fA-F]{40}$");
    return form.match(id).hasMatch();
}

} // namespace

// DaemonManager is handed configurator_, so configurator_ must be declared before daemon_mgr_ in
// the class: members are initialised in declaration order, whatever the order of this list.
NimbrelApplet::NimbrelApplet()
    : configurator_(new Configurator(coreHooks())), account_mgr_(new AccountManager),
      daemon_mgr_(new DaemonManager(configurator_, coreHooks(),
                                    [this] {
                                        // The local copy keeps the client alive during the query
                                        // even if a restart swaps it. Before start() has made a
                                        // client the pointer is null, which counts as not
                                        // connected.
                                        const auto rpc = rpcClient();
                                        return rpc && rpc->isConnected();
                                    })),
      main_win_(nullptr), message_poller_(new MessagePoller), tray_icon_(nullptr),
      settings_dialog_(new SettingsDialog),
      // The settings manager outlives the application object: code that runs
      // while the process ends may still read settings.
      settings_mgr_(processInstance<SettingsManager>()), certs_mgr_(new CertsManager),
      data_mgr_(new DataManager), started_(false), in_exit_(false), about_to_quit_(false)
{
    tray_icon_ = new NimbrelTrayIcon(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &NimbrelApplet::onAboutToQuit);
}

// Lets the configurator and the daemon manager report errors and ask about shutdown through plain
// functions. The functions hold a bare pointer to this object and must not be called once it is
// destroyed.
CoreHooks NimbrelApplet::coreHooks()
{
    return CoreHooks{[this](const QString &message) { errorAndExit(message); },
                     [this] { return closingDown(); },
                     [this](const QString &text) { warningBox(text); }};
}

// Hands out a shared copy taken under the lock, so a caller can go on using its client while
// onDaemonRestarted() installs another. Fetch it anew for later work: a kept copy stays tied to
// the old client. Null until start() has made the first one.
std::shared_ptr<NimbrelRpcClient> NimbrelApplet::rpcClient() const
{
    QMutexLocker lock(&rpc_client_mutex_);
    return rpc_client_;
}

// Builds a client without connecting it; the callers here do that with connectDaemon(). The
// configurator's folders must be settled first, as the socket path is read now. The account lookup
// uses the client passed to it, not the shared one, so it also works for a client that is not the
// applet's own.
std::unique_ptr<NimbrelRpcClient> NimbrelApplet::newRpcClient()
{
    AccountManager *accounts = account_mgr_;
    return std::make_unique<NimbrelRpcClient>(
        configurator_->daemonSocketPath(),
        [this](const QString &message) { errorAndExit(message); },
        [accounts](const QString &repo_id, NimbrelRpcClient *rpc) {
            return accounts->getAccountByRepo(repo_id, rpc);
        });
}

// The order matters: the poller and the shared client go before the account manager, because
// clients from newRpcClient() hold a pointer to it for their account lookup.
NimbrelApplet::~NimbrelApplet()
{
    NetworkStatusDetector::instance()->stop();
    finderSyncListenerStop();
    delete tray_icon_;
    delete certs_mgr_;
    delete settings_dialog_;
    delete message_poller_;
    {
        // Holders on other threads are joined by their owners before this.
        QMutexLocker lock(&rpc_client_mutex_);
        // Drops only the applet's own reference; a copy still held elsewhere keeps the client
        // alive.
        rpc_client_.reset();
    }
    delete account_mgr_;
    delete daemon_mgr_;
    delete configurator_;
    delete data_mgr_;
    delete init_drive_dialog_;
    delete main_win_;
    // The application outlives this object, and its network objects report
    // the requests they abort when it ends: they must find no applet here
    // rather than this destroyed one.
    if (nimbApplet == this)
        nimbApplet = nullptr;
}

// First half of the startup, up to launching the daemon; the rest waits for daemonStarted. The
// repeated in_exit_ tests are needed because errorAndExit() returns once its box is closed, and
// without them the next step would run on a startup that has already failed.
void NimbrelApplet::start()
{
    // Style sheets come first, so that a box opened through the hooks during checkInit() is
    // already styled.
    refreshQss();
    configurator_->checkInit();
    if (in_exit_)
        return;
    {
        // The daemon's socket is known now that the folders are.
        QMutexLocker lock(&rpc_client_mutex_);
        rpc_client_ = newRpcClient();
    }
    initLog();
    if (in_exit_)
        return;
    // Asked for here so that an unusable id file ends the startup before the daemon is launched;
    // onDaemonStarted() later gets the cached value.
    const QString id = getUniqueClientId();
    if (in_exit_)
        return;
    qDebug("client id is %s", id.toUtf8().constData());

    account_mgr_->start();
    certs_mgr_->start();
    data_mgr_->start();
    if (in_exit_)
        return;

    writeCaBundle();
    // Needs the account manager started above, as the proxy information is written for the current
    // account's server.
    settings_mgr_->writeSystemProxyInfo(
        account_mgr_->currentAccount().serverUrl,
        QDir(configurator_->nimbrelDir()).filePath("system-proxy.txt"));
    FileCache::instance()->start();
    if (in_exit_)
        return;
    daemon_mgr_->startNimbrelDaemon();
    // Connected after the launch call, so daemonStarted has to arrive later, from the event loop:
    // a signal emitted inside startNimbrelDaemon() would find no slot.
    connect(daemon_mgr_, &DaemonManager::daemonStarted, this, &NimbrelApplet::onDaemonStarted);
    connect(daemon_mgr_, &DaemonManager::daemonRestarted, this, &NimbrelApplet::onDaemonRestarted);
}

void NimbrelApplet::initLog()
{
    const QByteArray dir = configurator_->dovelDir().toUtf8();
    if (applet_log_init(dir.constData()) < 0) {
        // Saved at once, since the calls before strerror() may overwrite errno.
        const int err = errno;
        if (!closingDown()) {
            // Set before the box opens: its event loop may deliver another fatal error, and
            // errorAndExit() then returns without a second box. start() also sees the flag and
            // stops.
            in_exit_ = true;
            warningBox(tr("Failed to initialize log: %s").replace("%s", strerror(err)));
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        }
    } else {
        if (applet_log_debug_wanted(std::getenv("NIMBREL_CLIENT_DEBUG")))
            qInstallMessageHandler(applet_qt_message_handler_debug);
        else
            qInstallMessageHandler(applet_qt_message_handler);
        // Written only now, so that these lines pass through the handler just installed.
        for (const QString &line : I18NHelper::getInstance()->languageReport())
            qDebug("%s", qUtf8Printable(line));
    }
    // The unique connection keeps a repeated call from making logRotate() run twice per tick.
    connect(&log_rotate_timer_, &QTimer::timeout, this, &NimbrelApplet::logRotate,
            Qt::UniqueConnection);
    log_rotate_timer_.start(kLogRotateIntervalMs);
}

void NimbrelApplet::writeCaBundle()
{
    QByteArray pem;
    // Each DER block is turned into PEM text and appended, giving one file with the certificates
    // one after another. A block that does not parse yields an empty list and adds nothing.
    for (const QByteArray &der : utils::mac::getSystemCaCertificates()) {
        for (const QSslCertificate &cert : QSslCertificate::fromData(der, QSsl::Der))
            pem += cert.toPem();
    }
    // The daemon reads the bundle at its start; it is replaced whole so the
    // daemon never sees half of it. A failure is not reported.
    writeFileAtomically(QDir(configurator_->nimbrelDir()).filePath("ca-bundle.pem"), pem, 0600);
}

// Second half of the startup. The shared client is connected first, because the settings, account
// and config steps below follow from a daemon that answers.
void NimbrelApplet::onDaemonStarted()
{
    rpcClient()->connectDaemon(true);
    // A failed connect has begun the fatal exit: nothing may start on the
    // way out (no services, no login dialog, no calls to a missing daemon).
    if (closingDown())
        return;
    msleep(500);
    settings_mgr_->loadSettings();

    NetworkStatusDetector::instance()->start();
    AutoUpdateManager::instance()->start();
    AvatarService::instance()->start();
    ThumbnailService::instance()->start();
    ServerStatusService::instance()->start();
    CustomizationService::instance()->start();
    AccountInfoService::instance()->start();
    NimbrelAppletRpcServer::instance()->start();

    account_mgr_->updateServerInfoForAllAccounts();
    // Up to here main_win_ is null, so boxes had no parent window; from now on boxParent() falls
    // back to this one. It is created before the login step so that boxes opened there have it.
    main_win_ = new MainWindow;
    settings_mgr_->setHideDockIcon(settings_mgr_->hideDockIcon());

    // Read once and kept, so that the later steps agree on the answer even after an account has
    // been added.
    const bool first_use = configurator_->isFirstUse();
    if (first_use)
        settings_mgr_->setAutoStart(true);

    if (first_use || !account_mgr_->hasAccount()) {
        const QString username = readPreconfigureExpandedString("PreconfigureUsername");
        const QString token = readPreconfigureExpandedString("PreconfigureUserToken");
        const QString server = readPreconfigureExpandedString("PreconfigureServerAddr");
        // The present name is the default, so without a preconfigured entry the same name is
        // simply set again.
        const QString computer_name = readPreconfigureExpandedString(
            "PreconfigureComputerName", settings_mgr_->getComputerName());
        if (!computer_name.isEmpty())
            settings_mgr_->setComputerName(computer_name);
        // All three values are needed for a preconfigured account; if one is empty, the login
        // dialog is the fallback. A missing HideConfigurationWizard converts to 0 and so shows the
        // dialog, while 1 suppresses it and leaves the client without an account.
        if (!username.isEmpty() && !token.isEmpty() && !server.isEmpty()) {
            account_mgr_->setCurrentAccount(
                Account(QUrl(server, QUrl::TolerantMode), username, token, 0, false, true));
        } else if (readPreconfigureEntry("HideConfigurationWizard").toInt() == 0) {
            // Made without a parent, so nothing else deletes it and it can live on the stack,
            // unlike the boxes further down.
            LoginDialog login;
            runModal(&login);
        }
    } else {
        // A copy taken before the tokens are removed, so that the account validated is the one
        // that was current at startup even if the removal changes the order.
        const Account first = account_mgr_->currentAccount();
        account_mgr_->removeNonautoLoginSyncTokens();
        account_mgr_->validateAndUseAccount(first);
    }
    // Asked again because the login above may have been cancelled.
    if (first_use && account_mgr_->hasAccount()) {
        auto *drive = new InitVirtualDriveDialog(account_mgr_->currentAccount());
        drive->setAttribute(Qt::WA_DeleteOnClose);
        // Subtracting the centres gives the top left corner that centres the dialog. For a 1440 by
        // 900 screen at the origin and a 400 by 300 dialog: (719, 449) minus (199, 149) is (520,
        // 300).
        drive->move(getScreenSize(0).center() - drive->rect().center());
        drive->show();
        init_drive_dialog_ = drive;
    }

    started_ = true;
    if (first_use || !settings_mgr_->hideMainWindowWhenStarted())
        main_win_->showWindow();
    // Started before the poller, whose messages are shown through the tray icon.
    tray_icon_->start();
    tray_icon_->setState(NimbrelTrayIcon::TRAY_DAEMON_UP, "");
    message_poller_->start();

    const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    QString value;
    // The name is written only when the daemon has none, so an existing one is kept. The id below
    // is different: it is rewritten whenever it differs from the id file, which has the last word.
    if (rpc->nimbrelGetConfig("client_name", &value) < 0 || value.isEmpty())
        rpc->nimbrelSetConfig("client_name", settings_mgr_->getComputerName());
    const QString id = getUniqueClientId();
    if (rpc->nimbrelGetConfig("client_id", &value) < 0 || value.isEmpty() || value != id)
        rpc->nimbrelSetConfig("client_id", id);

    const QString block_size = readPreconfigureExpandedString("PreconfigureBlockSize");
    if (!block_size.isEmpty()) {
        // Text that is not a decimal number is sent as 0: "1048576" gives 1048576, "1M" gives 0.
        // Without an entry the daemon's value is left alone, and a failed call is only logged.
        bool ok = false;
        int size = block_size.toInt(&ok, 10);
        if (rpc->nimbrelSetConfigInt("block_size", ok ? size : 0) < 0)
            qDebug("setting sync block_size error");
    }

    QTimer::singleShot(1000, this, &NimbrelApplet::updateReposPropertyForHttpSync);
    finderSyncListenerStart();
}

void NimbrelApplet::onDaemonRestarted()
{
    qDebug("reviving rpc client when daemon is restarted");
    // Connected before it is published and without the lock, so that threads calling rpcClient()
    // neither wait for the connect nor get an unconnected client.
    std::shared_ptr<NimbrelRpcClient> fresh = newRpcClient();
    fresh->connectDaemon(false);
    // The old client goes with its last holder (see rpcClient()).
    QMutexLocker lock(&rpc_client_mutex_);
    // After the swap `fresh` holds the old client. Locals are destroyed in reverse order, so the
    // mutex is released first and the old client's destructor, if this was the last holder, runs
    // outside it.
    rpc_client_.swap(fresh);
}

void NimbrelApplet::updateReposPropertyForHttpSync()
{
    std::vector<LocalRepo> repos;
    if (rpcClient()->listLocalRepos(&repos) < 0) {
        // Tries again every second until the daemon can list its libraries. With this object as
        // receiver, a pending call is dropped when the applet is destroyed.
        QTimer::singleShot(1000, this, &NimbrelApplet::updateReposPropertyForHttpSync);
        return;
    }
    for (const LocalRepo &repo : repos) {
        QString server_url;
        rpcClient()->getRepoProperty(repo.id, "server-url", &server_url);
        if (!server_url.isEmpty())
            continue;
        // A missing "server-url" would be filled in from the account on the
        // library's server, but no other record of the library names that
        // server: with no host to match, the library is left as it is rather
        // than given a guessed server.
    }
}

void NimbrelApplet::onAboutToQuit()
{
    about_to_quit_ = true;
    tray_icon_->hide();
    // Null when the application quits before the daemon has started.
    if (main_win_)
        main_win_->writeSettings();
}

void NimbrelApplet::logRotate()
{
    const QByteArray dir = configurator_->dovelDir().toUtf8();
    applet_log_rotate(dir.constData());
}

// Looks for the id in order of precedence: the cached value, the id file, an id in "dovel.conf",
// then a new random one. The last two are saved to the id file, so later runs take the first path.
// An empty result means that a fatal exit has begun.
QString NimbrelApplet::getUniqueClientId()
{
    if (!client_id_.isEmpty())
        return client_id_;

    const QString id_path = QDir(configurator_->nimbrelDir()).absoluteFilePath("id");
    if (QFileInfo::exists(id_path)) {
        if (!readFirstLine(id_path, &client_id_)) {
            errorAndExit(tr("failed to access %1").arg(id_path));
            return QString();
        }
        // Trimmed so that 40 digits followed by a line break or spaces still count as 40
        // characters.
        client_id_ = client_id_.trimmed();
        // An empty file gets a message of its own, apart from one whose content has the wrong
        // length.
        if (QFileInfo(id_path).size() == 0) {
            errorAndExit(tr("incorrect client id"));
            return QString();
        }
        if (client_id_.length() == 40) {
            qWarning("read id from id file");
            return client_id_;
        }
        errorAndExit(tr("failed to read %1").arg(id_path));
        return QString();
    }

    qWarning("id file not found, creating it");
    const QString dovel_conf = QDir(configurator_->dovelDir()).filePath("dovel.conf");
    if (QFileInfo::exists(dovel_conf)) {
        QSettings conf(dovel_conf, QSettings::IniFormat);
        // QSettings presents an INI file's [General] section as keys without a group, so plain
        // "ID" finds an entry there; the second key covers one stored under a group that is
        // literally named General.
        QString id = conf.value("ID").toString();
        if (id.isEmpty())
            id = conf.value("General/ID").toString();
        if (isClientId(id)) {
            client_id_ = id;
            qWarning("use existing dovel id %s", id.toUtf8().constData());
        } else if (!id.isEmpty()) {
            // Taken as it is, every later start would refuse it.
            qWarning("ignoring dovel id %s, which is not a client id", id.toUtf8().constData());
        }
    }
    if (client_id_.isEmpty()) {
        client_id_ = newDeviceId();
        qWarning("generated new device id %s", client_id_.toUtf8().constData());
    }
    // Replaced as a whole, because a half-written id would have the wrong length and be refused at
    // the next start. Mode 0600 lets only the owner read or write it.
    if (!writeFileAtomically(id_path, client_id_.toUtf8(), 0600)) {
        errorAndExit(tr("failed to save client id"));
        return QString();
    }
    return client_id_;
}

QVariant NimbrelApplet::readPreconfigureEntry(const QString &key, const QVariant &default_value)
{
    return Configurator::readPreconfigureEntry(key, default_value);
}

// Accepts only entries that arrive as strings: "8388608" is returned with its variables expanded,
// while the integer 8388608 gives "", the same as a missing entry. Callers can therefore test for
// isEmpty() alone.
QString NimbrelApplet::readPreconfigureExpandedString(const QString &key,
                                                      const QVariant &default_value)
{
    const QVariant value = readPreconfigureEntry(key, default_value);
    if (value.isNull() || value.typeId() != QMetaType::QString)
        return QString("");
    return expandVars(value.toString());
}

// Loads all three sheets, each from the working directory if it is there and otherwise from the
// built-in resources, so "qt.css" falls back to ":/qt.css". Later sheets win over earlier ones
// where rules are equally specific. Clearing first keeps a repeated call from doubling the text.
void NimbrelApplet::refreshQss()
{
    style_.clear();
    for (const char *name : {"qt.css", "qt-custom.css", "qt-mac.css"}) {
        if (!loadQss(name))
            loadQss(QStringLiteral(":/") + name);
    }
}

bool NimbrelApplet::loadQss(const QString &path)
{
    QFile file(path);
    if (!QFileInfo::exists(path) || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // setStyleSheet() replaces the previous sheet, so the text collected so far is applied again
    // in full. The line break separates the end of one file from the start of the next.
    style_ += '\n' + QString::fromUtf8(file.readAll());
    qApp->setStyleSheet(style_);
    return true;
}

// Only the first fatal error is shown: the flag is set before the box runs its event loop, so
// errors raised meanwhile return at once. The function itself returns after the box, and the
// caller must stop its own work.
void NimbrelApplet::errorAndExit(const QString &message)
{
    if (in_exit_ || QCoreApplication::closingDown())
        return;
    in_exit_ = true;
    warningBox(message);
    // exit() does nothing while no event loop runs, so a fatal error during
    // start is queued: main's exec() then returns 1 at once.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

// Sets in_exit_ so that a second restart or a late fatal error does nothing while the process
// winds down.
void NimbrelApplet::restartApp()
{
    if (in_exit_ || QCoreApplication::closingDown())
        return;
    in_exit_ = true;
    // The program name is cut off because startDetached() takes it separately. The remaining
    // arguments are passed on, and the check keeps repeated restarts from piling up delay options:
    // no arguments become "--delay", while "-D" stays as it is.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (!args.contains("--delay") && !args.contains("-D"))
        args << "--delay";
    QProcess::startDetached(QCoreApplication::applicationFilePath(), args);
    QCoreApplication::quit();
}

QWidget *NimbrelApplet::boxParent(QWidget *parent) const
{
    return parent ? parent : main_win_;
}

// Common last step of the message boxes; buttons and informative text must be in place before the
// call, as they are adjusted here. Returns the clicked button, or null if the box was deleted
// while open, for instance along with its parent.
QAbstractButton *NimbrelApplet::runBox(QMessageBox *box)
{
    box->setWindowTitle(getBrand());
    // The informative text has a label of its own, which follows no format
    // of the box.
    if (auto *informative = box->findChild<QLabel *>("qt_msgbox_informativelabel"))
        informative->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    // Click focus takes the buttons out of the Tab order.
    for (QAbstractButton *button : box->buttons())
        button->setFocusPolicy(Qt::ClickFocus);
    const QPointer<QMessageBox> guard(box);
    runModal(box);
    return guard ? box->clickedButton() : nullptr;
}

void NimbrelApplet::warningBox(const QString &text, QWidget *parent)
{
    qWarning("%s", text.toUtf8().constData());
    ModalDialog<QMessageBox> box(QMessageBox::Warning, getBrand(), text, QMessageBox::NoButton,
                                 boxParent(parent));
    // Plain text shows characters such as "<" in a message literally instead of reading them as
    // markup.
    box->setTextFormat(Qt::PlainText);
    box->addButton(tr("OK"), QMessageBox::YesRole);
    runBox(box.get());
    // Without an explicit parent the main window is brought up after the box is answered;
    // messageBox() does so before its box opens.
    if (!parent && main_win_)
        main_win_->showWindow();
}

void NimbrelApplet::messageBox(const QString &text, QWidget *parent)
{
    qDebug("%s", text.toUtf8().constData());
    if (!parent && main_win_)
        main_win_->showWindow();
    ModalDialog<QMessageBox> box(QMessageBox::Information, getBrand(), text, QMessageBox::NoButton,
                                 boxParent(parent));
    box->setTextFormat(Qt::PlainText);
    box->addButton(tr("OK"), QMessageBox::YesRole);
    runBox(box.get());
}

bool NimbrelApplet::yesOrNoBox(const QString &text, QWidget *parent, bool default_yes,
                               Qt::TextFormat format)
{
    return questionBox(text, parent, tr("No"), QMessageBox::NoRole, default_yes, format);
}

bool NimbrelApplet::yesOrCancelBox(const QString &text, QWidget *parent, bool default_yes)
{
    return questionBox(text, parent, tr("Cancel"), QMessageBox::RejectRole, default_yes,
                       Qt::PlainText);
}

// Shared by the two-button questions, which differ only in the label and role of the second
// button. Only a click on Yes gives true.
bool NimbrelApplet::questionBox(const QString &text, QWidget *parent, const QString &other,
                                QMessageBox::ButtonRole other_role, bool default_yes,
                                Qt::TextFormat format)
{
    ModalDialog<QMessageBox> box(QMessageBox::Question, getBrand(), text, QMessageBox::NoButton,
                                 boxParent(parent));
    box->setTextFormat(format);
    QPushButton *yes = box->addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(other, other_role);
    box->setDefaultButton(default_yes ? yes : no);
    // If the box was deleted, runBox() gives null, which never equals the button's address, so the
    // answer is no. The button pointer is compared but not followed, as it may be gone too.
    return runBox(box.get()) == yes;
}

QMessageBox::StandardButton
NimbrelApplet::yesNoCancelBox(const QString &text, QWidget *parent,
                              QMessageBox::StandardButton default_button, Qt::TextFormat format)
{
    ModalDialog<QMessageBox> box(QMessageBox::Question, getBrand(), text, QMessageBox::NoButton,
                                 boxParent(parent));
    box->setTextFormat(format);
    QPushButton *yes = box->addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(tr("No"), QMessageBox::NoRole);
    QPushButton *cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // A default other than Yes or No makes Cancel the default button.
    if (default_button == QMessageBox::Yes)
        box->setDefaultButton(yes);
    else if (default_button == QMessageBox::No)
        box->setDefaultButton(no);
    else
        box->setDefaultButton(cancel);
    QAbstractButton *clicked = runBox(box.get());
    if (clicked == yes)
        return QMessageBox::Yes;
    if (clicked == no)
        return QMessageBox::No;
    // Reached for the Cancel button and also for a box that was deleted while open, so neither
    // counts as a decision.
    return QMessageBox::Cancel;
}

bool NimbrelApplet::detailedYesOrNoBox(const QString &text, const QString &detailed_text,
                                       QWidget *parent, bool default_yes, Qt::TextFormat format)
{
    ModalDialog<QMessageBox> box(QMessageBox::Question, getBrand(), text,
                                 QMessageBox::Yes | QMessageBox::No, boxParent(parent));
    box->setTextFormat(format);
    box->button(QMessageBox::Yes)->setText(tr("Yes"));
    box->button(QMessageBox::No)->setText(tr("No"));
    box->setDefaultButton(default_yes ? QMessageBox::Yes : QMessageBox::No);
    box->setDetailedText(detailed_text);
    // A spacer row keeps the box at least 400 pixels wide.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        // Rows count from 0, so rowCount() names a new row below the last: with rows 0 to 2 the
        // spacer goes into row 3, across all columns.
        grid->addItem(new QSpacerItem(400, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    QAbstractButton *clicked = runBox(box.get());
    // The box must be tested first, since looking up its Yes button needs a box that still exists.
    return box && clicked == box->button(QMessageBox::Yes);
}

// Gives true only for Yes. Settings opens the settings dialog and counts as a refusal, so the
// caller goes ahead only on explicit consent.
bool NimbrelApplet::deletingConfirmationBox(const QString &text, const QString &informative_text)
{
    ModalDialog<QMessageBox> box(QMessageBox::Question, getBrand(), text, QMessageBox::NoButton,
                                 main_win_);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(informative_text);
    QPushButton *yes = box->addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(tr("No"), QMessageBox::NoRole);
    QPushButton *settings = box->addButton(tr("Settings"), QMessageBox::NoRole);
    // No is the default, so that pressing Enter by habit does not confirm the deletion.
    box->setDefaultButton(no);
    // Takes the close button out of the title bar, leaving the three buttons as the visible ways
    // to answer.
    box->setWindowFlags((box->windowFlags() & ~Qt::WindowCloseButtonHint) |
                        Qt::CustomizeWindowHint);
    QAbstractButton *clicked = runBox(box.get());
    if (clicked == settings) {
        settings_dialog_->setCurrentTab(1);
        // show() does not wait, so the function returns false while the settings dialog stays
        // open.
        settings_dialog_->show();
        settings_dialog_->raise();
        settings_dialog_->activateWindow();
    }
    return clicked == yes;
}

// Returns the entered text, or a null string when the user cancelled or the dialog went with its
// parent. An accepted but empty text looks much the same, so a caller that must tell them apart
// passes `ok`, which may otherwise be null.
QString NimbrelApplet::getText(QWidget *parent, const QString &title, const QString &label,
                               QLineEdit::EchoMode echo_mode, const QString &text, bool *ok,
                               Qt::WindowFlags flags, Qt::InputMethodHints input_method_hints)
{
    if (flags == Qt::WindowFlags())
        flags = (Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint) &
                ~Qt::WindowContextHelpButtonHint;
    // QInputDialog::getText's own steps, with the dialog run through runModal.
    ModalDialog<QInputDialog> dialog(boxParent(parent), flags);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setTextValue(text);
    dialog->setTextEchoMode(echo_mode);
    dialog->setInputMethodHints(input_method_hints);
    const bool accepted = dialog.run() == QDialog::Accepted && dialog;
    if (ok)
        *ok = accepted;
    return accepted ? dialog->textValue() : QString();
}
