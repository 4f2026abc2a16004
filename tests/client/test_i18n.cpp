// The language table, the stored choice and the translations the client
// loads: every language finds its file among the client's resources, English
// needs none, and a system language of Chinese counts as Chinese.
#include "client-test-support.h"

#include "i18n-helper.h"
#include "utils/commit-desc-text.h"
#include "utils/sync-error-text.h"
#include "utils/text-utils.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

#include <cstdio>

namespace
{

const char *const kNames[] = {
    "ca",    "de_DE", "en",    "es",    "es_AR", "es_MX", "fr_FR", "he_IL", "hu_HU", "is",
    "it",    "ko_KR", "nl_BE", "pl_PL", "pt_BR", "pt_PT", "ru",    "sk_SK", "uk",    "zh_CN",
    "zh_TW", "tr",    "nl_NL", "lv",    "ja",    "sv",    "cs_CZ", "el_GR", "nb_NO"};

void storeLanguage(const QString &name)
{
    QSettings settings;
    settings.setValue("Language/current", name);
}

// The child's part of systemChineseCounts: what a start with no stored
// choice makes of the system's locale.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    I18NHelper *helper = I18NHelper::getInstance();
    helper->init();
    for (const QString &line : helper->languageReport())
        std::printf("%s\n", qUtf8Printable(line));
    std::printf("isChinese=%d cancel=%s\n", helper->isChinese() ? 1 : 0,
                QCoreApplication::translate("NimbrelApplet", "Cancel").toUtf8().constData());
    return 0;
}

} // namespace

class I18nTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyLanguageLoadsItsFile();
    void storedChoice();
    void systemChineseCounts();
    void daemonTextsInTheChosenLanguage();
    void countsInPluralForms();
};

void I18nTest::everyLanguageLoadsItsFile()
{
    TestHome home;
    for (int i = 1; i <= 29; ++i) {
        const QString name = kNames[i - 1];
        I18NHelper helper;
        QVERIFY(helper.setLanguage(i));
        QCOMPARE(helper.getInstalledLocales().at(i), QLocale(name));
        const QString loaded = helper.clientTranslator()->filePath();
        if (name == "en")
            QVERIFY2(loaded.isEmpty(), qPrintable(loaded));
        else
            QCOMPARE(loaded, QString(":/i18n/nimbrel_%1.qm").arg(name));
    }
    QCOMPARE(I18NHelper().getInstalledLocales().size(), 30);

    // Qt's own texts for English come from Qt's folder; the client has none.
    I18NHelper english;
    QVERIFY(english.setLanguage(3));
    QVERIFY(english.qtTranslator()->filePath().endsWith("/qt_en.qm"));
    QVERIFY(english.clientTranslator()->isEmpty());

    // A translated text, and an untranslated one left to English.
    I18NHelper german;
    QVERIFY(german.setLanguage(2));
    QCOMPARE(german.clientTranslator()->translate("NimbrelApplet", "Cancel"), QString("Abbrechen"));
    QVERIFY(german.qtTranslator()->filePath().endsWith("/qt_de.qm"));

    I18NHelper none;
    QVERIFY(!none.setLanguage(-1));
    QVERIFY(!none.setLanguage(30));
    QVERIFY(none.qtTranslator()->isEmpty() && none.clientTranslator()->isEmpty());
}

// What the daemon reports (sync error ids, English commit descriptions)
// reaches the user in the chosen language. First in this process to build
// the commit verbs, so they are taken from the German translations.
void I18nTest::daemonTextsInTheChosenLanguage()
{
    TestHome home;
    storeLanguage("de_DE");
    I18NHelper helper;
    helper.init();
    QCOMPARE(translateSyncErrorCode(12), QString("Speicherkontingent erschöpft"));
    QVERIFY2(translateFileSyncErrorCode(0).contains("„Synchronisierungsfehler anzeigen“"),
             qPrintable(translateFileSyncErrorCode(0)));
    QCOMPARE(translateCommitDesc("Added \"a.txt\" and 2 more files."),
             QString("Hinzugefügt \"a.txt\" und 2 weitere Dateien."));
    QCOMPARE(translateCommitDesc("Reverted file \"a.txt\" to status at 2024-05-01"),
             QString("Datei „a.txt“ auf den Stand vom 2024-05-01 zurückgesetzt."));
}

// Counts take the plural form Qt picks for the number in each language:
// the forms of every translation stand in Qt's order for its language (the
// ones with three forms, and those where 0 goes with 1 or has a form of its
// own, are where a wrong order shows).
void I18nTest::countsInPluralForms()
{
    struct Case {
        const char *language;
        const char *context;
        const char *source;
        int n;
        const char *text;
    };
    const Case cases[] = {
        {"de_DE", "FileBrowserDialog", "%n items", 0, "0 Elemente"},
        {"de_DE", "FileBrowserDialog", "%n items", 2, "2 Elemente"},
        {"de_DE", "FileBrowserDialog", "1 item", 1, "1 Element"},
        {"ru", "FileBrowserDialog", "%n items", 21, "21 элемент"},
        {"ru", "FileBrowserDialog", "%n items", 22, "22 элемента"},
        {"ru", "FileBrowserDialog", "%n items", 11, "11 элементов"},
        {"uk", "QObject", "%n hours ago", 3, "3 години тому"},
        {"pl_PL", "QObject", "%n minutes ago", 22, "22 minuty temu"},
        {"pl_PL", "QObject", "%n minutes ago", 12, "12 minut temu"},
        {"cs_CZ", "RepoDetailDialog", "every %n seconds", 4, "každé 4 sekundy"},
        {"cs_CZ", "RepoDetailDialog", "every %n seconds", 5, "každých 5 sekund"},
        {"sk_SK", "FileBrowserDialog", "%n items", 3, "3 položky"},
        {"lv", "FileBrowserDialog", "%n items", 0, "0 vienumu"},
        {"lv", "FileBrowserDialog", "%n items", 21, "21 vienums"},
        {"lv", "FileBrowserDialog", "%n items", 11, "11 vienumi"},
        {"is", "QObject", "%n minutes ago", 21, "Fyrir 21 mínútu"},
        {"is", "QObject", "%n minutes ago", 11, "Fyrir 11 mínútum"},
        {"fr_FR", "FileBrowserDialog", "%n items", 0, "0 élément"},
        {"pt_BR", "FileBrowserDialog", "%n items", 0, "0 item"},
        {"pt_PT", "FileBrowserDialog", "%n items", 0, "0 itens"},
        {"ja", "FileBrowserDialog", "%n items", 2, "2 個の項目"},
    };
    for (const Case &c : cases) {
        QTranslator translator;
        QVERIFY(translator.load(QString(":/i18n/nimbrel_%1.qm").arg(c.language)));
        QCoreApplication::installTranslator(&translator);
        const QString text = QCoreApplication::translate(c.context, c.source, nullptr, c.n);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(text == QString::fromUtf8(c.text),
                 qPrintable(QString("%1 %2: %3").arg(c.language).arg(c.n).arg(text)));
    }

    // The relative times ask for the form of their number.
    QTranslator russian;
    QVERIFY(russian.load(":/i18n/nimbrel_ru.qm"));
    QCoreApplication::installTranslator(&russian);
    const long long now = 1718000000;
    QCOMPARE(translateCommitTimeAt(now - 21 * 60, false, now * 1000), QString("21 минуту назад"));
    QCOMPARE(translateCommitTimeAt(now - 3 * 3600, false, now * 1000), QString("3 часа назад"));
    QCOMPARE(translateCommitTimeAt(now - 5 * 86400, false, now * 1000), QString("5 дней назад"));
    QCoreApplication::removeTranslator(&russian);
}

void I18nTest::storedChoice()
{
    TestHome home;
    I18NHelper helper;
    const std::pair<const char *, int> rows[] = {{"", 0},    {"de_DE", 2},  {"DE_de", 30},
                                                 {"xx", 30}, {"nb_NO", 29}, {"zh_TW", 21}};
    for (const auto &[name, index] : rows) {
        storeLanguage(name);
        QVERIFY2(helper.preferredLanguage() == index, name);
    }

    helper.setPreferredLanguage(20);
    QCOMPARE(QSettings().value("Language/current").toString(), QString("zh_CN"));
    QVERIFY(helper.isChinese());
    helper.setPreferredLanguage(21);
    QCOMPARE(helper.preferredLanguage(), 21);
    QVERIFY(!helper.isChinese());
    helper.setPreferredLanguage(30);
    helper.setPreferredLanguage(-1);
    QCOMPARE(helper.preferredLanguage(), 21);
    storeLanguage("xx");
    QVERIFY(!helper.isChinese());
    helper.setPreferredLanguage(0);
    QCOMPARE(QSettings().value("Language/current").toString(), QString(""));
    QCOMPARE(helper.preferredLanguage(), 0);
}

void I18nTest::systemChineseCounts()
{
    // The system locale is read once per process: a child process with its
    // own, in this test's home with nothing stored.
    TestHome home;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "zh_CN.UTF-8");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--child-init"});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(out.contains("lang = Chinese, translation = , locale.name() = zh_CN\n"),
             qPrintable(out));
    QVERIFY2(out.contains(QString::fromUtf8("isChinese=1 cancel=\xe5\x8f\x96\xe6\xb6\x88\n")),
             qPrintable(out));
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child-init") == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    I18nTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_i18n.moc"
