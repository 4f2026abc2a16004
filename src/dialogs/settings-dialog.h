// The preferences window: four tabs (Basic, Advanced, Language, Network)
// over the settings manager, the language choice and the proxy. It keeps no
// copy of the preferences: every show fills the controls from the managers,
// OK writes them back, and closing only hides it. One instance, made and
// deleted by the application object. GUI thread only.
//
// The dock box is hidden (no dock here) but still round-trips; the file-manager
// extension box is enabled only while its module is installed. The last
// validated HTTP and SOCKS proxy addresses stay in the settings group
// "SettingsDialog".
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget *parent = nullptr);

    // 0 Basic, 1 Advanced, 2 Language, 3 Network.
    void setCurrentTab(int index);

public Q_SLOTS:
    // Writes every control through the managers, then the proxy when it
    // changed, then the language (asking about a restart when it changed).
    void updateSettings();
    void onOkBtnClicked();
    void proxyRequirePasswordChanged(int state);
    // Shows the address rows for an HTTP or SOCKS proxy, filling empty host
    // and port fields with the last validated ones of that kind.
    void showHideControlsBasedOnCurrentProxyType(int type);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void updateProxySettings();
    // False after one warning box; a valid HTTP or SOCKS address is
    // remembered for the next time that kind is chosen.
    bool validateProxyInputs();

    QTabWidget *mTabWidget;
    QCheckBox *mHideMainWinCheckBox;
    QCheckBox *mNotifyCheckBox;
    QCheckBox *mSyncExtraTempFileCheckBox;
    QCheckBox *mAutoStartCheckBox;
    QCheckBox *mHideDockIconCheckBox;
    QCheckBox *mFinderSyncCheckBox;
    QCheckBox *mHideWindowsIncompatibilityCheckBox;
    QCheckBox *mIgnoreSymlinksCheckBox;
    QSpinBox *mDownloadSpinBox;
    QSpinBox *mUploadSpinBox;
    QCheckBox *mAllowInvalidWorktreeCheckBox;
    QCheckBox *mAllowRepoNotFoundCheckBox;
    QCheckBox *mDisableVerifyHttpSyncCert;
    QSpinBox *mDeleteConfirmSpinBox;
    QComboBox *mLanguageComboBox;
    QComboBox *mProxyMethodComboBox;
    QLabel *mProxyHostLabel;
    QLineEdit *mProxyHost;
    QLabel *mProxyPortLabel;
    QSpinBox *mProxyPort;
    QCheckBox *mProxyRequirePassword;
    QLabel *mProxyUsernameLabel;
    QLineEdit *mProxyUsername;
    QLabel *mProxyPasswordLabel;
    QLineEdit *mProxyPassword;
};
