/*
 * Edits the client's preferences in four tabs and stores them on OK. The constructor builds the
 * widgets, showEvent loads the current values from SettingsManager and I18NHelper, and
 * onOkBtnClicked validates the proxy fields before updateSettings writes everything back.
 * Separately from the active proxy, the last accepted host and port of the HTTP and SOCKS kinds
 * are remembered in QSettings, to refill empty fields when that kind is chosen. The row of the
 * proxy box is used directly as the proxy type, and the row of the language box as the language
 * preference.
 */
#include "settings-dialog.h"

#include "i18n-helper.h"
#include "nimbrel-applet.h"
#include "settings-manager.h"
#include "utils/text-utils.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// Group in QSettings for the remembered proxy addresses; reading and writing must use the same
// one, or the addresses are not found again.
const char kSettingsGroup[] = "SettingsDialog";

// The key prefix of the remembered address of a proxy kind.
QString proxyKeyPrefix(int type)
{
    // Both callers return early for the "none" and "system" kinds, which have no address. A SOCKS
    // host is thus kept under "socks_proxy_host" and an HTTP host under "http_proxy_host".
    return type == SettingsManager::NimbrelProxy::SocksProxy ? "socks" : "http";
}

QCheckBox *addCheckBox(QWidget *tab, QLayout *layout, const char *name, const QString &text)
{
    // The tab is the parent and deletes the box; the returned pointer is for access only.
    auto *box = new QCheckBox(text, tab);
    box->setObjectName(name);
    layout->addWidget(box);
    return box;
}

QSpinBox *rateSpinBox(QWidget *parent, const char *name)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    // QSpinBox clamps values to its range, so a stored limit of 250000 would appear as 100000, and
    // OK would then save 100000.
    box->setRange(0, 100000);
    box->setSingleStep(10);
    box->setMaximumWidth(100);
    box->setAttribute(Qt::WA_MacShowFocusRect, false);
    return box;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// "<language> - <country>", the two Chinese scripts by their usual names.
QString localeItemText(const QLocale &locale)
{
    // The comparisons below match the English names that QLocale returns, so they must not be
    // translated. A Chinese locale for China gives "Chinese - Simplified", and one for Taiwan
    // gives "Chinese - Traditional"; other locales keep their territory name.
    QString country = QLocale::territoryToString(locale.territory());
    if (country == "China")
        country = "Simplified";
    else if (country == "Taiwan")
        country = "Traditional";
    return QString("%1 - %2").arg(QLocale::languageToString(locale.language()), country);
}

} // namespace

// Builds the widgets and their connections but loads no preferences: those are read in showEvent,
// so a dialog that is kept and shown again displays current values. Only the rows of the language
// and proxy boxes are filled here, since they do not depend on the stored settings.
SettingsDialog::SettingsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName("SettingsDialog");
    resize(724, 579);
    setWindowTitle(tr("Settings"));
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *verticalLayout_3 = new QVBoxLayout(this);
    verticalLayout_3->setObjectName("verticalLayout_3");
    mTabWidget = new QTabWidget(this);
    mTabWidget->setObjectName("mTabWidget");
    verticalLayout_3->addWidget(mTabWidget);

    // Basic.
    auto *mBasicTab = new QWidget;
    mBasicTab->setObjectName("mBasicTab");
    auto *verticalLayout = new QVBoxLayout(mBasicTab);
    verticalLayout->setObjectName("verticalLayout");
    mHideMainWinCheckBox = addCheckBox(mBasicTab, verticalLayout, "mHideMainWinCheckBox",
                                       tr("Hide main window when started"));
    mNotifyCheckBox = addCheckBox(mBasicTab, verticalLayout, "mNotifyCheckBox",
                                  tr("Notify when libraries are synchronized"));
    mSyncExtraTempFileCheckBox =
        addCheckBox(mBasicTab, verticalLayout, "mSyncExtraTempFileCheckBox",
                    tr("Enable sync temporary files of MSOffice/Libreoffice"));
    mAutoStartCheckBox = addCheckBox(mBasicTab, verticalLayout, "mAutoStartCheckBox",
                                     tr("Auto start %1 after login").arg(getBrand()));
    mHideDockIconCheckBox = addCheckBox(mBasicTab, verticalLayout, "mHideDockIconCheckBox",
                                        tr("Hide %1 Icon from the dock").arg(getBrand()));
    // This desktop has no dock; the stored value still round-trips.
    mHideDockIconCheckBox->setVisible(false);
    mFinderSyncCheckBox = addCheckBox(mBasicTab, verticalLayout, "mFinderSyncCheckBox",
                                      tr("Enable FinderSync Extension"));
    mHideWindowsIncompatibilityCheckBox =
        addCheckBox(mBasicTab, verticalLayout, "mHideWindowsIncompatibilityCheckBox",
                    tr("Hide Windows incompatibility paths Message"));
    mIgnoreSymlinksCheckBox = addCheckBox(mBasicTab, verticalLayout, "mIgnoreSymlinksCheckBox",
                                          tr("Don't sync symbolic links"));
    auto *formLayout = new QFormLayout;
    formLayout->setObjectName("formLayout");
    formLayout->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    formLayout->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    mDownloadSpinBox = rateSpinBox(mBasicTab, "mDownloadSpinBox");
    mUploadSpinBox = rateSpinBox(mBasicTab, "mUploadSpinBox");
    formLayout->addRow(makeLabel(mBasicTab, "label_5", tr("Download speed limit (KB/s):")),
                       mDownloadSpinBox);
    formLayout->addRow(makeLabel(mBasicTab, "label_4", tr("Upload speed limit (KB/s):")),
                       mUploadSpinBox);
    verticalLayout->addLayout(formLayout);
    mTabWidget->addTab(mBasicTab, tr("Basic"));

    // Advanced.
    auto *mAdvancedTab = new QWidget;
    mAdvancedTab->setObjectName("mAdvancedTab");
    auto *verticalLayout_2 = new QVBoxLayout(mAdvancedTab);
    verticalLayout_2->setObjectName("verticalLayout_2");
    mAllowInvalidWorktreeCheckBox =
        addCheckBox(mAdvancedTab, verticalLayout_2, "mAllowInvalidWorktreeCheckBox",
                    tr("Do not automatically unsync a library"));
    auto *desc = makeLabel(mAdvancedTab, "desc",
                           tr("Do not automatically unsync a library when its local directory "
                              "is removed or unaccessible for other reasons."));
    desc->setWordWrap(true);
    verticalLayout_2->addWidget(desc);
    mAllowRepoNotFoundCheckBox =
        addCheckBox(mAdvancedTab, verticalLayout_2, "mAllowRepoNotFoundCheckBox",
                    tr("Do not unsync a library when not found on server"));
    auto *desc_2 =
        makeLabel(mAdvancedTab, "desc_2",
                  tr("Do not automatically unsync a library when it's not found on server"));
    desc_2->setWordWrap(true);
    verticalLayout_2->addWidget(desc_2);
    mDisableVerifyHttpSyncCert =
        addCheckBox(mAdvancedTab, verticalLayout_2, "mDisableVerifyHttpSyncCert",
                    tr("Do not verify server certificate in HTTPS syncing"));
    auto *formLayout_3 = new QFormLayout;
    formLayout_3->setObjectName("formLayout_3");
    mDeleteConfirmSpinBox = new QSpinBox(mAdvancedTab);
    mDeleteConfirmSpinBox->setObjectName("mDeleteConfirmSpinBox");
    // The lower bound of 1 means a stored 0 would be shown, and saved by OK, as 1. The 500 set
    // next is only a starting value, since showEvent replaces it.
    mDeleteConfirmSpinBox->setRange(1, 100000);
    mDeleteConfirmSpinBox->setValue(500);
    formLayout_3->addRow(
        makeLabel(mAdvancedTab, "label", tr("Confirm before deleting files more than")),
        mDeleteConfirmSpinBox);
    verticalLayout_2->addLayout(formLayout_3);
    verticalLayout_2->addStretch();
    mTabWidget->addTab(mAdvancedTab, tr("Advanced"));

    // Language.
    auto *mLanguageTab = new QWidget;
    mLanguageTab->setObjectName("mLanguageTab");
    auto *languageTabLayout = new QVBoxLayout(mLanguageTab);
    languageTabLayout->setObjectName("languageTabLayout");
    auto *languageLayout = new QHBoxLayout;
    languageLayout->setObjectName("languageLayout");
    languageLayout->addWidget(
        makeLabel(mLanguageTab, "mLanguageLabel", tr("Language (need restart)")));
    mLanguageComboBox = new QComboBox(mLanguageTab);
    mLanguageComboBox->setObjectName("mLanguageComboBox");
    languageLayout->addWidget(mLanguageComboBox);
    languageTabLayout->addLayout(languageLayout);
    languageTabLayout->addStretch();
    mTabWidget->addTab(mLanguageTab, tr("Language"));

    // Network.
    auto *mNetworkTab = new QWidget;
    mNetworkTab->setObjectName("mNetworkTab");
    auto *verticalLayout_4 = new QVBoxLayout(mNetworkTab);
    verticalLayout_4->setObjectName("verticalLayout_4");
    auto *formLayout_2 = new QFormLayout;
    formLayout_2->setObjectName("formLayout_2");
    formLayout_2->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    formLayout_2->setFormAlignment(Qt::AlignHCenter | Qt::AlignTop);
    formLayout_2->setHorizontalSpacing(10);
    formLayout_2->setVerticalSpacing(6);
    mProxyMethodComboBox = new QComboBox(mNetworkTab);
    mProxyMethodComboBox->setObjectName("mProxyMethodComboBox");
    mProxyMethodComboBox->setMinimumWidth(246);
    formLayout_2->addRow(makeLabel(mNetworkTab, "mProxyMethodLabel", tr("Proxy Type:")),
                         mProxyMethodComboBox);
    mProxyHostLabel = makeLabel(mNetworkTab, "mProxyHostLabel", tr("Host:"));
    mProxyHost = new QLineEdit(mNetworkTab);
    mProxyHost->setObjectName("mProxyHost");
    mProxyHost->setAlignment(Qt::AlignRight);
    mProxyHost->setMinimumWidth(240);
    formLayout_2->addRow(mProxyHostLabel, mProxyHost);
    mProxyPortLabel = makeLabel(mNetworkTab, "mProxyPortLabel", tr("Port:"));
    mProxyPort = new QSpinBox(mNetworkTab);
    mProxyPort->setObjectName("mProxyPort");
    // Port 0 can be entered but stands for "not set": validateProxyInputs refuses it, and
    // showHideControlsBasedOnCurrentProxyType takes it as leave to fill in the remembered port.
    mProxyPort->setRange(0, 65535);
    mProxyPort->setAlignment(Qt::AlignRight);
    mProxyPort->setMinimumWidth(256);
    formLayout_2->addRow(mProxyPortLabel, mProxyPort);
    mProxyRequirePassword = new QCheckBox(tr("Proxy server requires a password"), mNetworkTab);
    mProxyRequirePassword->setObjectName("mProxyRequirePassword");
    mProxyRequirePassword->setMinimumWidth(240);
    formLayout_2->addRow(mProxyRequirePassword);
    mProxyUsernameLabel = makeLabel(mNetworkTab, "mProxyUsernameLabel", tr("Username:"));
    mProxyUsername = new QLineEdit(mNetworkTab);
    mProxyUsername->setObjectName("mProxyUsername");
    mProxyUsername->setAlignment(Qt::AlignRight);
    formLayout_2->addRow(mProxyUsernameLabel, mProxyUsername);
    mProxyPasswordLabel = makeLabel(mNetworkTab, "mProxyPasswordLabel", tr("Password:"));
    mProxyPassword = new QLineEdit(mNetworkTab);
    mProxyPassword->setObjectName("mProxyPassword");
    mProxyPassword->setEchoMode(QLineEdit::Password);
    mProxyPassword->setAlignment(Qt::AlignRight);
    formLayout_2->addRow(mProxyPasswordLabel, mProxyPassword);
    // The check box starts unchecked and emits no stateChanged for that, so the user name and
    // password fields are disabled by a direct call.
    proxyRequirePasswordChanged(Qt::Unchecked);
    verticalLayout_4->addLayout(formLayout_2);
    verticalLayout_4->addStretch();
    mTabWidget->addTab(mNetworkTab, tr("Network"));

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(10);
    horizontalLayout->addStretch();
    auto *mOkBtn = new QPushButton(tr("OK"), this);
    mOkBtn->setObjectName("mOkBtn");
    auto *mCancelBtn = new QPushButton(tr("Cancel"), this);
    mCancelBtn->setObjectName("mCancelBtn");
    horizontalLayout->addWidget(mOkBtn);
    horizontalLayout->addWidget(mCancelBtn);
    verticalLayout_3->addLayout(horizontalLayout);

    mTabWidget->setCurrentIndex(0);

    // Rows are added in the order of the installed locales, so a row number is also an index into
    // that list: the locale at index 3 is in row 3. Sorting or filtering the rows would break
    // this, because showEvent and updateSettings exchange bare row numbers with I18NHelper.
    const QList<QLocale> &locales = I18NHelper::getInstance()->getInstalledLocales();
    for (const QLocale &locale : locales)
        mLanguageComboBox->addItem(localeItemText(locale));
    // The first row stands for the system's language, so the locale text just added there is
    // replaced. The count check covers an empty list of locales.
    if (mLanguageComboBox->count() > 0)
        mLanguageComboBox->setItemText(0, tr("-- System --"));

    // Each kind is inserted at the row equal to its constant, because the rest of the dialog uses
    // the row as the type. insertItem limits a row beyond the end to the current count, so this
    // works only while the constants rise from 0 in the order of these calls.
    mProxyMethodComboBox->insertItem(SettingsManager::NimbrelProxy::NoProxy, tr("None"));
    mProxyMethodComboBox->insertItem(SettingsManager::NimbrelProxy::HttpProxy, tr("HTTP Proxy"));
    mProxyMethodComboBox->insertItem(SettingsManager::NimbrelProxy::SocksProxy, tr("Socks5 Proxy"));
    mProxyMethodComboBox->insertItem(SettingsManager::NimbrelProxy::SystemProxy,
                                     tr("System Proxy"));

    // Connected after the rows are in place: inserting the first row into an empty box makes it
    // current and emits currentIndexChanged, which would otherwise run the slot during
    // construction.
    connect(mProxyMethodComboBox, &QComboBox::currentIndexChanged, this,
            &SettingsDialog::showHideControlsBasedOnCurrentProxyType);
    connect(mProxyRequirePassword, &QCheckBox::stateChanged, this,
            &SettingsDialog::proxyRequirePasswordChanged);
    connect(mOkBtn, &QPushButton::clicked, this, &SettingsDialog::onOkBtnClicked);
    connect(mCancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    verticalLayout_3->setContentsMargins(8, 9, 9, 4);
    verticalLayout_3->setSpacing(5);
}

// Tabs count from 0 in the order they were added: Basic, Advanced, Language, Network. An index
// outside 0 to 3 leaves the current tab as it is.
void SettingsDialog::setCurrentTab(int index)
{
    mTabWidget->setCurrentIndex(index);
}

// Loads the widgets from the stored settings at every show event, before the base class handles
// it, so most edits abandoned by Cancel are replaced the next time the dialog opens.
void SettingsDialog::showEvent(QShowEvent *event)
{
    SettingsManager *mgr = nimbApplet->settingsManager();
    mHideMainWinCheckBox->setChecked(mgr->hideMainWindowWhenStarted());
    mNotifyCheckBox->setChecked(mgr->notify());
    mSyncExtraTempFileCheckBox->setChecked(mgr->syncExtraTempFile());
    mAutoStartCheckBox->setChecked(mgr->autoStart());
    mHideDockIconCheckBox->setChecked(mgr->hideDockIcon());
    // When the extension is unavailable the box is disabled and its check mark is not loaded;
    // updateSettings tests the same enabled state before it saves the value.
    if (mgr->getFinderSyncExtensionAvailable()) {
        mFinderSyncCheckBox->setEnabled(true);
        mFinderSyncCheckBox->setChecked(mgr->getFinderSyncExtension());
    } else {
        mFinderSyncCheckBox->setEnabled(false);
    }
    mHideWindowsIncompatibilityCheckBox->setChecked(mgr->getHideWindowsIncompatibilityPathMsg());
    mIgnoreSymlinksCheckBox->setChecked(mgr->getIgnoreSymlinks());
    mDownloadSpinBox->setValue(mgr->maxDownloadRatio());
    mUploadSpinBox->setValue(mgr->maxUploadRatio());
    mAllowInvalidWorktreeCheckBox->setChecked(mgr->allowInvalidWorktree());
    mAllowRepoNotFoundCheckBox->setChecked(mgr->allowRepoNotFoundOnServer());
    mDisableVerifyHttpSyncCert->setChecked(mgr->httpSyncCertVerifyDisabled());
    mDeleteConfirmSpinBox->setValue(mgr->deleteConfirmThreshold());

    const SettingsManager::NimbrelProxy proxy = mgr->proxy();
    // Called directly because setCurrentIndex emits nothing when the row is already current, as
    // with "None" on the first show. It may fill empty fields from the remembered address, so the
    // stored host and port are set after it and take precedence.
    showHideControlsBasedOnCurrentProxyType(proxy.type);
    mProxyMethodComboBox->setCurrentIndex(proxy.type);
    mProxyHost->setText(proxy.host);
    mProxyPort->setValue(proxy.port);
    mProxyUsername->setText(proxy.username);
    mProxyPassword->setText(proxy.password);
    if (!proxy.username.isEmpty())
        mProxyRequirePassword->setChecked(true);

    mLanguageComboBox->setCurrentIndex(I18NHelper::getInstance()->preferredLanguage());

    QDialog::showEvent(event);
}

void SettingsDialog::closeEvent(QCloseEvent *event)
{
    // The window's close button only hides the dialog, and the ignored event keeps Qt from closing
    // it itself. The object stays usable, and showEvent reloads its values when it is shown again.
    event->ignore();
    hide();
}

// Shows the address and login fields only for the kinds that need them, then fills gaps from the
// remembered address of that kind. It runs when the user picks another kind and from showEvent;
// `type` is the row of the box, equal to the proxy constant.
void SettingsDialog::showHideControlsBasedOnCurrentProxyType(int type)
{
    const bool needs_address = type == SettingsManager::NimbrelProxy::HttpProxy ||
                               type == SettingsManager::NimbrelProxy::SocksProxy;
    for (QWidget *w : std::initializer_list<QWidget *>{
             mProxyHostLabel, mProxyHost, mProxyPortLabel, mProxyPort, mProxyRequirePassword,
             mProxyUsernameLabel, mProxyUsername, mProxyPasswordLabel, mProxyPassword})
        w->setVisible(needs_address);
    if (!needs_address)
        return;

    const QString prefix = proxyKeyPrefix(type);
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    // Host and port are filled independently, and only when empty or 0, so typed text is kept.
    // With an empty host, port 8080 typed and a remembered "proxy.example" with port 3128, the
    // result is "proxy.example" and 8080.
    if (mProxyHost->text().trimmed().isEmpty() && settings.contains(prefix + "_proxy_host"))
        mProxyHost->setText(settings.value(prefix + "_proxy_host").toString());
    if (mProxyPort->value() == 0 && settings.contains(prefix + "_proxy_port"))
        mProxyPort->setValue(settings.value(prefix + "_proxy_port").toInt());
    settings.endGroup();
}

void SettingsDialog::proxyRequirePasswordChanged(int state)
{
    // Only the enabled state changes here. The fields keep their text when the box is unchecked,
    // and updateProxySettings leaves that text out of the saved proxy.
    const bool on = state == Qt::Checked;
    for (QWidget *w : std::initializer_list<QWidget *>{mProxyUsernameLabel, mProxyUsername,
                                                       mProxyPasswordLabel, mProxyPassword})
        w->setEnabled(on);
}

void SettingsDialog::onOkBtnClicked()
{
    // A failed check has already shown its warning; returning here keeps the dialog open with the
    // input intact and nothing handed to the settings manager.
    if (!validateProxyInputs())
        return;
    updateSettings();
    accept();
}

// Checks the proxy fields in order and stops at the first problem, so the user sees one warning at
// a time. On success it also has a side effect: it remembers the host and port for the chosen
// kind. The kinds without an address pass at once and leave the remembered addresses alone.
bool SettingsDialog::validateProxyInputs()
{
    const int type = mProxyMethodComboBox->currentIndex();
    if (type == SettingsManager::NimbrelProxy::NoProxy ||
        type == SettingsManager::NimbrelProxy::SystemProxy)
        return true;

    const QString host = mProxyHost->text().trimmed();
    if (host.isEmpty()) {
        nimbApplet->warningBox(tr("The proxy host address can't be empty"), this);
        return false;
    }
    const int port = mProxyPort->value();
    if (port == 0) {
        nimbApplet->warningBox(tr("The proxy port is incorrect"), this);
        return false;
    }
    if (mProxyRequirePassword->isChecked()) {
        if (mProxyUsername->text().trimmed().isEmpty()) {
            nimbApplet->warningBox(tr("Proxy username can't be empty"), this);
            return false;
        }
        // Tested after trimming because updateProxySettings saves the trimmed text: a password of
        // three blanks would be stored as an empty one.
        if (mProxyPassword->text().trimmed().isEmpty()) {
            nimbApplet->warningBox(tr("Proxy password can't be empty"), this);
            return false;
        }
    }

    // Reached only after the checks above have passed, so a rejected entry does not replace the
    // last good address. User name and password are not remembered here.
    const QString prefix = proxyKeyPrefix(type);
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    settings.setValue(prefix + "_proxy_host", host);
    settings.setValue(prefix + "_proxy_port", port);
    settings.endGroup();
    return true;
}

// Hands the widgets' values to the settings manager, then the proxy, then the language. The
// language comes last because it may restart the application, and the other settings have to be
// handed over before that.
void SettingsDialog::updateSettings()
{
    SettingsManager *mgr = nimbApplet->settingsManager();
    mgr->setNotify(mNotifyCheckBox->isChecked());
    mgr->setAutoStart(mAutoStartCheckBox->isChecked());
    mgr->setHideDockIcon(mHideDockIconCheckBox->isChecked());
    mgr->setSyncExtraTempFile(mSyncExtraTempFileCheckBox->isChecked());
    mgr->setMaxDownloadRatio(mDownloadSpinBox->value());
    mgr->setMaxUploadRatio(mUploadSpinBox->value());
    mgr->setHideMainWindowWhenStarted(mHideMainWinCheckBox->isChecked());
    mgr->setAllowInvalidWorktree(mAllowInvalidWorktreeCheckBox->isChecked());
    mgr->setHttpSyncCertVerifyDisabled(mDisableVerifyHttpSyncCert->isChecked());
    mgr->setAllowRepoNotFoundOnServer(mAllowRepoNotFoundCheckBox->isChecked());
    mgr->setDeleteConfirmThreshold(mDeleteConfirmSpinBox->value());
    // A disabled box was not loaded by showEvent, so its check mark says nothing about the stored
    // setting and must not overwrite it.
    if (mFinderSyncCheckBox->isEnabled())
        mgr->setFinderSyncExtension(mFinderSyncCheckBox->isChecked());
    mgr->setHideWindowsIncompatibilityPathMsg(mHideWindowsIncompatibilityCheckBox->isChecked());
    mgr->setIgnoreSymlinks(mIgnoreSymlinksCheckBox->isChecked());

    updateProxySettings();

    I18NHelper *i18n = I18NHelper::getInstance();
    const int language = mLanguageComboBox->currentIndex();
    // Without this comparison each OK would ask for a restart. The preference is stored before the
    // question, so answering "No" still keeps the choice.
    if (language != i18n->preferredLanguage()) {
        i18n->setPreferredLanguage(language);
        if (nimbApplet->yesOrNoBox(tr("You have changed languange. Restart to apply it?"), this,
                                   true))
            nimbApplet->restartApp();
    }
}

// Builds the proxy from the widgets and stores it only if it differs from the current one. Input
// is taken as already checked by validateProxyInputs, which onOkBtnClicked runs first.
void SettingsDialog::updateProxySettings()
{
    SettingsManager::NimbrelProxy proxy;
    proxy.type = mProxyMethodComboBox->currentIndex();
    // For "none" and "system" the address fields keep the initial values of the struct, so text
    // left in the hidden widgets is not saved. The address used before can still come back from
    // the remembered values when its kind is chosen again.
    if (proxy.type == SettingsManager::NimbrelProxy::HttpProxy ||
        proxy.type == SettingsManager::NimbrelProxy::SocksProxy) {
        proxy.host = mProxyHost->text().trimmed();
        proxy.port = mProxyPort->value();
        // The login is copied only while the box is checked; unchecking it therefore drops a
        // stored user name and password on the next OK, even though the disabled fields still show
        // them.
        if (mProxyRequirePassword->isChecked()) {
            proxy.username = mProxyUsername->text().trimmed();
            proxy.password = mProxyPassword->text().trimmed();
        }
    }
    SettingsManager *mgr = nimbApplet->settingsManager();
    const SettingsManager::NimbrelProxy current = mgr->proxy();
    // Compared field by field: the manager's equality treats every "none"
    // alike, which would hide a change of the stored fields.
    if (proxy.type != current.type || proxy.host != current.host || proxy.port != current.port ||
        proxy.username != current.username || proxy.password != current.password)
        mgr->setProxy(proxy);
}
