// The client's application object: built once by main on its stack and
// reached through `nimbApplet`. It creates the core managers, runs start-up
// and the daemon-ready step, and offers the message boxes, the fatal-error
// exit and the restart every other part of the client uses. GUI thread only.
//
// DESIGN
// - Every box and dialog runs through runModal (modal.h), so that a test
//   answers them with one hook instead of a nested event loop. A fatal error
//   (errorAndExit) shows one box and then ends the client with status 1: from
//   the running event loop at once, and during start() as soon as main enters
//   the loop; start() and onDaemonStarted() do no further step after a fatal
//   error.
// - The RPC client is shared: rpcClient() hands out a shared pointer (from any
//   thread), a caller keeps it for the call or the job at hand and reads the
//   accessor again for the next one. A daemon restart swaps in a new client;
//   the old one is freed by whoever holds it last (a worker thread's commit
//   diff still running on it fails or ends normally, never on freed memory).
// - The core managers get the application's services as CoreHooks
//   (coreHooks()), the RPC clients their socket path and the fatal-error exit
//   (newRpcClient()): neither needs this object, so a test can build them
//   alone.
//
// - Start-up: main builds Application (a QApplication that keeps or opens
//   links of the "amberstrand" scheme from file-open events), names the
//   application, installs the style and reads the command line
//   (command-line.h); this object creates the core managers in a fixed order,
//   and start() runs the configurator, the log, the client id, the managers'
//   start, "ca-bundle.pem", the proxy file, the file cache and the daemon.
//   The RPC client is made in start() once the folders are known (null
//   before). After a one-shot action main returns 0, so the application
//   object is torn down as at any end.
// - Files written for secrets: the configuration and data folders are 0700
//   and this object's own files in them ("amberstrand.ini", "id",
//   "ca-bundle.pem") 0600, all written atomically; the worktree and the
//   parent the user picks keep ordinary modes. The client id is 20 bytes of
//   the system's random source as 40 lower-case hex digits; an id adopted
//   from "dovel.conf" must be 40 hexadecimal digits, else a new one is made.
//   "ca-bundle.pem" holds each system certificate once.
// - SIGTERM, SIGINT and SIGHUP end the event loop as the user's quit does
//   (nimb_quit_on_termination_signals, installed by main), so the daemon is
//   stopped as at any exit.
// - The boxes show plain text (informative text too); a caller with markup of
//   its own passes Qt::RichText and escapes every outside part, and labels
//   fed with names from servers, links or files are plain text.
// - Account steps at start: the current account's server for the proxy file,
//   a preconfigured account made current, else removeNonautoLoginSyncTokens
//   and validateAndUseAccount of the first account.
//   updateReposPropertyForHttpSync lists the libraries and, with no record
//   naming the server of a library without "server-url", changes nothing.
//   InitVirtualDriveDialog (no parent, centred, deleted on close or with this
//   object) is offered on a first use once an account exists, after the login
//   step of onDaemonStarted.
#pragma once

#include "core-hooks.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <memory>

class Configurator;
class AccountManager;
class DaemonManager;
class MainWindow;
class NimbrelRpcClient;
class MessagePoller;
class NimbrelTrayIcon;
class SettingsDialog;
class SettingsManager;
class CertsManager;
class DataManager;

class NimbrelApplet : public QObject
{
    Q_OBJECT
public:
    NimbrelApplet();
    ~NimbrelApplet() override;

    // Folders, log, client id, stored state, the files the daemon reads, then
    // the daemon. Stops after a fatal error.
    void start();

    Configurator *configurator() const { return configurator_; }
    AccountManager *accountManager() const { return account_mgr_; }
    DaemonManager *daemonManager() const { return daemon_mgr_; }
    MainWindow *mainWindow() const { return main_win_; }
    // The shared RPC client of the daemon: null before start() has found the
    // folders, then connected once the daemon first answered. Any thread.
    std::shared_ptr<NimbrelRpcClient> rpcClient() const;
    // A new, unconnected client of the daemon wired to this object: its
    // connectDaemon(true) ends the client through errorAndExit, and its
    // library list gets each library's account from the account manager. For
    // the owners of RPC clients of their own (the notification poller, the
    // file-manager host). GUI thread, after start() has found the folders.
    std::unique_ptr<NimbrelRpcClient> newRpcClient();
    // errorAndExit, closingDown and warningBox of this object, for the core
    // managers it builds.
    CoreHooks coreHooks();
    MessagePoller *messagePoller() const { return message_poller_; }
    NimbrelTrayIcon *trayIcon() const { return tray_icon_; }
    SettingsDialog *settingsDialog() const { return settings_dialog_; }
    SettingsManager *settingsManager() const { return settings_mgr_; }
    CertsManager *certsManager() const { return certs_mgr_; }
    DataManager *dataManager() const { return data_mgr_; }
    bool started() const { return started_; }
    bool closingDown() const { return in_exit_ || about_to_quit_; }

    // The 40-digit client id from "id" in the data folder, created on first
    // use; an empty string after a fatal error (the rejected text is kept and
    // returned by later calls).
    QString getUniqueClientId();

    // `key` of the group "preconfigure" in ~/.nimbrelrc, read anew each call;
    // `default_value` when the file or the key is missing
    // (Configurator::readPreconfigureEntry).
    QVariant readPreconfigureEntry(const QString &key, const QVariant &default_value = QVariant());
    // The entry when it is a string (passed through expandVars), else "".
    QString readPreconfigureExpandedString(const QString &key,
                                           const QVariant &default_value = QVariant());

    void refreshQss();
    bool loadQss(const QString &path);

    // One warning box, then the client ends with status 1; later calls and
    // calls while quitting do nothing.
    void errorAndExit(const QString &message);
    // Starts the program again (with "--delay") and quits this one.
    void restartApp();

    // The shared message boxes; a missing parent means the main window.
    // Their texts show as plain text: a name from a server, a link or a file
    // never turns into markup (a clickable link in a branded box). A caller
    // whose text carries markup of its own passes Qt::RichText and escapes
    // every outside part (toHtmlEscaped).
    void warningBox(const QString &text, QWidget *parent = nullptr);
    void messageBox(const QString &text, QWidget *parent = nullptr);
    bool yesOrNoBox(const QString &text, QWidget *parent = nullptr, bool default_yes = true,
                    Qt::TextFormat format = Qt::PlainText);
    bool yesOrCancelBox(const QString &text, QWidget *parent, bool default_yes);
    QMessageBox::StandardButton yesNoCancelBox(const QString &text, QWidget *parent,
                                               QMessageBox::StandardButton default_button,
                                               Qt::TextFormat format = Qt::PlainText);
    bool detailedYesOrNoBox(const QString &text, const QString &detailed_text, QWidget *parent,
                            bool default_yes = true, Qt::TextFormat format = Qt::PlainText);
    bool deletingConfirmationBox(const QString &text, const QString &informative_text);
    QString getText(QWidget *parent, const QString &title, const QString &label,
                    QLineEdit::EchoMode echo_mode = QLineEdit::Normal,
                    const QString &text = QString(), bool *ok = nullptr,
                    Qt::WindowFlags flags = Qt::WindowFlags(),
                    Qt::InputMethodHints input_method_hints = Qt::ImhNone);

public Q_SLOTS:
    void onDaemonStarted();
    void onDaemonRestarted();
    void onAboutToQuit();
    void logRotate();
    void updateReposPropertyForHttpSync();

private:
    void initLog();
    void writeCaBundle();
    QAbstractButton *runBox(QMessageBox *box);
    QWidget *boxParent(QWidget *parent) const;
    // "Yes" and one other button; true when "Yes" was clicked.
    bool questionBox(const QString &text, QWidget *parent, const QString &other,
                     QMessageBox::ButtonRole other_role, bool default_yes, Qt::TextFormat format);

    Configurator *configurator_;
    AccountManager *account_mgr_;
    DaemonManager *daemon_mgr_;
    MainWindow *main_win_;
    // Replaced on the GUI thread; read from any thread under the mutex.
    std::shared_ptr<NimbrelRpcClient> rpc_client_;
    mutable QMutex rpc_client_mutex_;
    MessagePoller *message_poller_;
    NimbrelTrayIcon *tray_icon_;
    SettingsDialog *settings_dialog_;
    SettingsManager *settings_mgr_;
    CertsManager *certs_mgr_;
    DataManager *data_mgr_;
    bool started_;
    bool in_exit_;
    QString style_;
    bool about_to_quit_;
    QTimer log_rotate_timer_;
    // The default-library offer of a first use, while it is open; deleted
    // with the application object when the user leaves it open.
    QPointer<QDialog> init_drive_dialog_;
    // Kept per application object rather than per process: there is one
    // application object per process, and tests can start afresh.
    QString client_id_;
};

extern NimbrelApplet *nimbApplet;
