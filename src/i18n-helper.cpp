#include "i18n-helper.h"

#include "process-singletons.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace
{

// Index 0, the system's language, has no name; 30 is one past the last.
const char *const kLanguages[] = {
    "",      "ca",    "de_DE", "en",    "es",    "es_AR", "es_MX", "fr_FR", "he_IL", "hu_HU",
    "is",    "it",    "ko_KR", "nl_BE", "pl_PL", "pt_BR", "pt_PT", "ru",    "sk_SK", "uk",
    "zh_CN", "zh_TW", "tr",    "nl_NL", "lv",    "ja",    "sv",    "cs_CZ", "el_GR", "nb_NO"};
const int kLanguageCount = int(sizeof(kLanguages) / sizeof(kLanguages[0]));

const char kLanguageGroup[] = "Language";
const char kCurrentKey[] = "current";

} // namespace

I18NHelper *I18NHelper::getInstance()
{
    return processInstance<I18NHelper>();
}

I18NHelper::I18NHelper() : qt_translator_(new QTranslator), my_translator_(new QTranslator) {}

I18NHelper::~I18NHelper()
{
    // A translator takes itself out of the application as it goes.
    delete qt_translator_;
    delete my_translator_;
}

void I18NHelper::init()
{
    QCoreApplication::installTranslator(qt_translator_);
    QCoreApplication::installTranslator(my_translator_);
    int index = preferredLanguage();
    if (index < 1 || index >= kLanguageCount)
        index = 0;
    setLanguage(index);
}

int I18NHelper::preferredLanguage()
{
    QSettings settings;
    settings.beginGroup(kLanguageGroup);
    const QString name = settings.value(kCurrentKey).toString();
    if (name.isEmpty())
        return 0;
    for (int i = 1; i < kLanguageCount; ++i) {
        if (name == QLatin1String(kLanguages[i]))
            return i;
    }
    return kLanguageCount;
}

bool I18NHelper::setLanguage(int index)
{
    const QList<QLocale> &locales = getInstalledLocales();
    if (index < 0 || index >= locales.size())
        return false;
    const QLocale &locale = locales.at(index);

    // Qt's own texts: a missing file leaves them English.
    (void) qt_translator_->load("qt_" + locale.name(),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    const QString language = QLocale::languageToString(locale.language());
    language_report_ = {QString("lang = %1, translation = %2, locale.name() = %3")
                            .arg(language, QLatin1String(kLanguages[index]), locale.name())};

    // The source texts are English.
    if (language == "English")
        return true;
    // A language of the table has a file of its own. Qt's lookup by locale
    // tries the script form of a name first ("es-Latn-AR", cut back to
    // "es"), so it would give es_AR the file of Spain's Spanish.
    if (index > 0 && my_translator_->load(QString(":/i18n/nimbrel_%1.qm").arg(kLanguages[index])))
        return true;
    if (!my_translator_->load(locale, ":/i18n/nimbrel_", QString(), QString(), QString())) {
        language_report_ << QStringLiteral("failed to load in the first way");
        (void) my_translator_->load(QString(":/i18n/nimbrel_%1.qm").arg(locale.name()));
    }
    return true;
}

void I18NHelper::setPreferredLanguage(int index)
{
    if (index < 0 || index >= kLanguageCount)
        return;
    QSettings settings;
    settings.beginGroup(kLanguageGroup);
    settings.setValue(kCurrentKey, QString::fromLatin1(kLanguages[index]));
}

const QList<QLocale> &I18NHelper::getInstalledLocales()
{
    static const QList<QLocale> locales = [] {
        QList<QLocale> list{QLocale::system()};
        for (int i = 1; i < kLanguageCount; ++i)
            list << QLocale(QLatin1String(kLanguages[i]));
        return list;
    }();
    return locales;
}

bool I18NHelper::isChinese()
{
    const int index = preferredLanguage();
    if (index == 0)
        return QLocale::system().territory() == QLocale::China;
    return index < kLanguageCount && QLatin1String(kLanguages[index]) == "zh_CN";
}
