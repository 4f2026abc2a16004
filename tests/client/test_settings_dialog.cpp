// The preferences dialog on the real application object and its daemon:
// every control filled at show and written back by OK (read back from the
// daemon, the settings store and the login item), closing without saving,
// the proxy checks and remembered addresses, the language question and the
// file-manager extension's box.
#include "client-test-support.h"

#include "dialogs/settings-dialog.h"
#include "i18n-helper.h"
#include "rpc/nimbrel-rpc-client.h"
#include "settings-manager.h"

#include "file-manager-extension.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>

namespace
{

struct Running {
    TestHome home{kPreconfigure};
    BoxAnswers boxes;
    TestApplet applet{&boxes};
    bool ok = applet.startWithDaemon() && applet->rpcClient() && applet->rpcClient()->isConnected();

    SettingsDialog *dialog() { return applet->settingsDialog(); }
    QCheckBox *box(const char *name) { return dialog()->findChild<QCheckBox *>(name); }
    QSpinBox *spin(const char *name) { return dialog()->findChild<QSpinBox *>(name); }
    QLineEdit *edit(const char *name) { return dialog()->findChild<QLineEdit *>(name); }
    QComboBox *combo(const char *name) { return dialog()->findChild<QComboBox *>(name); }
    void ok_() { dialog()->findChild<QPushButton *>("mOkBtn")->click(); }
    void reopen()
    {
        dialog()->hide();
        dialog()->show();
    }
    QString daemon(const QString &key)
    {
        QString value;
        if (applet->rpcClient()->nimbrelGetConfig(key, &value) < 0)
            return "<failed>";
        return value;
    }
    SettingsManager::NimbrelProxy proxy() { return applet->settingsManager()->proxy(); }
};

// The check boxes of the Basic and Advanced tabs with where each is stored
// and how that store spells on and off.
struct Flag {
    const char *box;
    std::function<QString(Running &)> stored;
    QString on, off;
};

QList<Flag> flags()
{
    auto daemon = [](const char *key) { return [key](Running &r) { return r.daemon(key); }; };
    auto settings = [](const char *key) {
        return [key](Running &) { return QSettings().value(key).toString(); };
    };
    return {
        {"mHideMainWinCheckBox", settings("Behavior/hideMainWindowWhenStarted"), "true", "false"},
        {"mNotifyCheckBox", daemon("notify_sync"), "on", "off"},
        {"mSyncExtraTempFileCheckBox", daemon("sync_extra_temp_file"), "true", "false"},
        {"mAutoStartCheckBox",
         [](Running &r) {
             return QFileInfo::exists(r.home.path(".config/autostart/amberstrand-client.desktop"))
                        ? "yes"
                        : "no";
         },
         "yes", "no"},
        {"mHideDockIconCheckBox", settings("Behavior/hideDockIcon"), "true", "false"},
        {"mHideWindowsIncompatibilityCheckBox",
         daemon("hide_windows_incompatible_path_notification"), "true", "false"},
        {"mIgnoreSymlinksCheckBox", daemon("ignore_symlinks"), "true", "false"},
        {"mAllowInvalidWorktreeCheckBox", daemon("allow_invalid_worktree"), "true", "false"},
        {"mAllowRepoNotFoundCheckBox", daemon("allow_repo_not_found_on_server"), "true", "false"},
        {"mDisableVerifyHttpSyncCert", daemon("disable_verify_certificate"), "true", "false"},
    };
}

} // namespace

class SettingsDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyControlRoundTrips();
    void closingKeepsNothing();
    void proxyChecks();
    void rememberedProxyAddresses();
    void languageQuestion();
    void extensionBox();
};

void SettingsDialogTest::everyControlRoundTrips()
{
    Running r;
    QVERIFY(r.ok);
    SettingsDialog *d = r.dialog();
    // No dock on this desktop: the box is hidden, its value kept.
    QVERIFY(r.box("mHideDockIconCheckBox")->isHidden());
    QCOMPARE(d->findChild<QTabWidget *>("mTabWidget")->count(), 4);

    // Every box on, off, on: a setter skips the value it holds, so from the
    // second round on every store has been written, both ways.
    for (int round = 0; round < 3; ++round) {
        const bool on = round != 1;
        r.reopen();
        for (const Flag &f : flags())
            r.box(f.box)->setChecked(on);
        r.spin("mDownloadSpinBox")->setValue(on ? 100 : 0);
        r.spin("mUploadSpinBox")->setValue(on ? 250 : 10);
        r.spin("mDeleteConfirmSpinBox")->setValue(on ? 7 : 500);
        r.ok_();
        QVERIFY(d->isHidden());
        QVERIFY(r.boxes.texts.isEmpty());
        if (round == 0)
            continue;
        for (const Flag &f : flags())
            QVERIFY2(f.stored(r) == (on ? f.on : f.off), f.box);
        QCOMPARE(r.daemon("download_limit"), on ? "102400" : "0");
        QCOMPARE(r.daemon("upload_limit"), on ? "256000" : "10240");
        QCOMPARE(r.daemon("delete_confirm_threshold"), on ? "7" : "500");

        // Shown again: every control from the managers.
        r.reopen();
        for (const Flag &f : flags())
            QVERIFY2(r.box(f.box)->isChecked() == on, f.box);
        QCOMPARE(r.spin("mDownloadSpinBox")->value(), on ? 100 : 0);
        QCOMPARE(r.spin("mUploadSpinBox")->value(), on ? 250 : 10);
        QCOMPARE(r.spin("mDeleteConfirmSpinBox")->value(), on ? 7 : 500);
    }
}

void SettingsDialogTest::closingKeepsNothing()
{
    Running r;
    QVERIFY(r.ok);
    const int proxy_type = r.proxy().type;
    r.reopen();
    r.box("mNotifyCheckBox")->setChecked(false);
    r.spin("mDownloadSpinBox")->setValue(30);
    r.combo("mProxyMethodComboBox")->setCurrentIndex(1);
    r.edit("mProxyHost")->setText("proxy.example");
    // The window's close button and Cancel only hide the dialog.
    QVERIFY(!r.dialog()->close());
    QVERIFY(r.dialog()->isHidden());
    r.dialog()->show();
    QVERIFY(r.box("mNotifyCheckBox")->isChecked());
    QCOMPARE(r.spin("mDownloadSpinBox")->value(), 0);
    QCOMPARE(r.combo("mProxyMethodComboBox")->currentIndex(), proxy_type);
    QVERIFY(proxy_type != 1);
    r.box("mNotifyCheckBox")->setChecked(false);
    r.dialog()->findChild<QPushButton *>("mCancelBtn")->click();
    QVERIFY(r.dialog()->isHidden());
    QCOMPARE(r.daemon("notify_sync"), QString());
    r.dialog()->show();
    QVERIFY(r.box("mNotifyCheckBox")->isChecked());
}

void SettingsDialogTest::proxyChecks()
{
    struct Case {
        int type;
        QString host;
        int port;
        bool password_required;
        QString user, password;
        QString warning; // empty: OK closes the dialog
        // What the manager holds afterwards.
        int want_type;
        QString want_host;
        int want_port;
        QString want_user, want_password;
    };
    const QList<Case> cases = {
        // None and System take nothing of the other fields.
        {0, "h", 8080, true, "u", "p", "", 0, "", 0, "", ""},
        {3, "", 0, true, "", "", "", 3, "", 0, "", ""},
        {1, "   ", 8080, false, "", "", "The proxy host address can't be empty", 3, "", 0, "", ""},
        {1, "h", 0, false, "", "", "The proxy port is incorrect", 3, "", 0, "", ""},
        {2, "h", 1080, true, "  ", "  ", "Proxy username can't be empty", 3, "", 0, "", ""},
        {2, "h", 1080, true, "u", "  ", "Proxy password can't be empty", 3, "", 0, "", ""},
        // Credentials without the box are neither checked nor stored.
        {1, " proxy.example ", 3128, false, "u", "", "", 1, "proxy.example", 3128, "", ""},
        {2, "socks.example", 1080, true, " u ", " p ", "", 2, "socks.example", 1080, "u", "p"},
    };
    Running r;
    QVERIFY(r.ok);
    for (const Case &c : cases) {
        const QString row = QString("type %1 host '%2'").arg(c.type).arg(c.host);
        r.reopen();
        r.boxes.texts.clear();
        r.combo("mProxyMethodComboBox")->setCurrentIndex(c.type);
        r.edit("mProxyHost")->setText(c.host);
        r.spin("mProxyPort")->setValue(c.port);
        r.box("mProxyRequirePassword")->setChecked(c.password_required);
        r.edit("mProxyUsername")->setText(c.user);
        r.edit("mProxyPassword")->setText(c.password);
        r.ok_();
        QVERIFY2(r.dialog()->isVisible() == !c.warning.isEmpty(), qPrintable(row));
        QCOMPARE(r.boxes.texts, c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        const SettingsManager::NimbrelProxy p = r.proxy();
        QVERIFY2(p.type == c.want_type, qPrintable(row));
        QCOMPARE(p.host, c.want_host);
        QCOMPARE(p.port, c.want_port);
        QCOMPARE(p.username, c.want_user);
        QCOMPARE(p.password, c.want_password);
    }

    // A stored proxy with a user name shows the credentials enabled.
    r.reopen();
    QVERIFY(r.box("mProxyRequirePassword")->isChecked());
    QVERIFY(r.edit("mProxyUsername")->isEnabled());
    QVERIFY(r.edit("mProxyPassword")->isEnabled());
    QCOMPARE(r.edit("mProxyUsername")->text(), QString("u"));
    QCOMPARE(r.daemon("proxy_type"), QString("socks"));
}

void SettingsDialogTest::rememberedProxyAddresses()
{
    Running r;
    QVERIFY(r.ok);
    r.reopen();
    r.combo("mProxyMethodComboBox")->setCurrentIndex(1);
    r.edit("mProxyHost")->setText("proxy.example");
    r.spin("mProxyPort")->setValue(3128);
    r.ok_();
    r.reopen();
    r.combo("mProxyMethodComboBox")->setCurrentIndex(0);
    r.ok_();
    QCOMPARE(r.proxy().type, 0);

    r.reopen();
    QCOMPARE(r.edit("mProxyHost")->text(), QString());
    QVERIFY(r.edit("mProxyHost")->isHidden());
    // Empty fields take the last validated HTTP address...
    r.combo("mProxyMethodComboBox")->setCurrentIndex(1);
    QVERIFY(!r.edit("mProxyHost")->isHidden());
    QCOMPARE(r.edit("mProxyHost")->text(), QString("proxy.example"));
    QCOMPARE(r.spin("mProxyPort")->value(), 3128);
    // ...and filled ones are never replaced.
    r.combo("mProxyMethodComboBox")->setCurrentIndex(2);
    QCOMPARE(r.edit("mProxyHost")->text(), QString("proxy.example"));
    r.edit("mProxyHost")->clear();
    r.combo("mProxyMethodComboBox")->setCurrentIndex(1);
    QCOMPARE(r.edit("mProxyHost")->text(), QString("proxy.example"));
    QCOMPARE(QSettings().value("SettingsDialog/http_proxy_port").toInt(), 3128);
    QVERIFY(!QSettings().contains("SettingsDialog/socks_proxy_host"));
}

void SettingsDialogTest::languageQuestion()
{
    Running r;
    QVERIFY(r.ok);
    I18NHelper *i18n = I18NHelper::getInstance();
    QComboBox *languages = r.combo("mLanguageComboBox");
    QCOMPARE(languages->count(), i18n->getInstalledLocales().size());
    QCOMPARE(languages->itemText(0), QString("-- System --"));
    QStringList items;
    for (int i = 0; i < languages->count(); ++i)
        items << languages->itemText(i);
    QVERIFY2(items.contains("Chinese - Simplified"), qPrintable(items.join(';')));
    QVERIFY2(items.contains("Chinese - Traditional"), qPrintable(items.join(';')));
    QVERIFY2(items.contains("German - Germany"), qPrintable(items.join(';')));

    // The language in use: no question.
    r.reopen();
    r.ok_();
    QVERIFY(r.boxes.texts.isEmpty());
    // Another one is stored whatever the answer; "No" keeps the client.
    r.reopen();
    languages->setCurrentIndex(3);
    r.boxes.answers = {"No"};
    r.ok_();
    QCOMPARE(r.boxes.texts, QStringList{"You have changed languange. Restart to apply it?"});
    QCOMPARE(i18n->preferredLanguage(), 3);
    QVERIFY(!r.applet->closingDown());
    r.reopen();
    QCOMPARE(languages->currentIndex(), 3);
}

void SettingsDialogTest::extensionBox()
{
    Running r;
    QVERIFY(r.ok);
    const QString module = r.home.path("extensions/libmodule.so");
    nimb_fm_extension_set_module_path(QFile::encodeName(module).toStdString());
    const QString flag = QFile::decodeName(nimb_fm_extension_flag_path().c_str());
    QCheckBox *box = r.box("mFinderSyncCheckBox");

    // Not installed: disabled, and OK leaves the stored choice alone.
    QSettings().setValue("Settings/finderSync", false);
    box->setChecked(true);
    r.reopen();
    QVERIFY(!box->isEnabled());
    QVERIFY(box->isChecked());
    r.ok_();
    QCOMPARE(QSettings().value("Settings/finderSync").toBool(), false);
    QVERIFY(!QFileInfo::exists(flag));

    // Installed: shown from the store, and turning it off writes the flag.
    r.home.writeFile("extensions/libmodule.so", "module");
    QSettings().setValue("Settings/finderSync", true);
    r.reopen();
    QVERIFY(box->isEnabled());
    QVERIFY(box->isChecked());
    box->setChecked(false);
    r.ok_();
    QCOMPARE(QSettings().value("Settings/finderSync").toBool(), false);
    QVERIFY(QFileInfo::exists(flag));
    r.reopen();
    box->setChecked(true);
    r.ok_();
    QVERIFY(!QFileInfo::exists(flag));
    nimb_fm_extension_set_module_path(std::string());
}

QTEST_MAIN(SettingsDialogTest)
#include "test_settings_dialog.moc"
