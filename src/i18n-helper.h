// The language of the user interface: a fixed table of 29 languages plus the
// system's, the stored choice (settings group "Language", key "current"),
// and the two translators installed before any window exists, Qt's own texts
// and the client's (":/i18n/nimbrel_<name>.qm"). One instance
// (processInstance), owning both translators. GUI thread.
//
// Qt's translator is qt_<locale> from Qt's folder (Debian's
// qt6-translations-l10n). A name the table lacks means the system's language. A
// language of the table loads its own ":/i18n/nimbrel_<name>.qm" (Qt's lookup
// by locale would give es_AR the file of "es"); the system's language goes
// through Qt's lookup by locale, then ":/i18n/nimbrel_<locale name>.qm";
// English loads none. The 29 nimbrel_<name>.ts files (resources/i18n/) are
// built by lrelease into nimb_client's resources at every build; the
// update_translations target refreshes them from the client's sources and forms
// with lupdate (-locations none -no-obsolete; placeholder texts of forms are
// notr). Every text is translated in all 28 languages besides English;
// client_translations (tests/client/check_translations.py) checks that. The
// screenshot program draws every scene in the language named by
// AMBERSTRAND_SCREENSHOTS_LANGUAGE.
#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>

class QTranslator;

class I18NHelper
{
public:
    static I18NHelper *getInstance();

    I18NHelper();
    ~I18NHelper();
    I18NHelper(const I18NHelper &) = delete;
    I18NHelper &operator=(const I18NHelper &) = delete;

    // Installs both translators and loads the stored language (the system's
    // when the stored one is unknown).
    void init();
    // The table index of the stored choice: 0 for none (the system's
    // language), 30 for a name the table does not hold.
    int preferredLanguage();
    // Loads the translations of the language at `index` (0 to 29); false
    // for any other index. English needs no client translation.
    bool setLanguage(int index);
    // What the last setLanguage chose, as lines for the client's debug log
    // ("lang = ..., translation = ..., locale.name() = ..."). The choice is
    // made before the log exists, so the application object writes these
    // once it has set the log up; nothing is printed to the terminal.
    const QStringList &languageReport() const { return language_report_; }
    // Stores the choice at `index` (0 to 29), taken at the next start.
    void setPreferredLanguage(int index);
    // The system locale, then the locale of each table name, in table order.
    const QList<QLocale> &getInstalledLocales();
    // The stored choice is Simplified Chinese, or none is stored and the
    // system's territory is China.
    bool isChinese();

    // The translators, for a look at what they loaded.
    const QTranslator *qtTranslator() const { return qt_translator_; }
    const QTranslator *clientTranslator() const { return my_translator_; }

private:
    QTranslator *qt_translator_;
    QTranslator *my_translator_;
    QStringList language_report_;
};
