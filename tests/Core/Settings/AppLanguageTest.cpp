// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Settings/AppLanguage.h"

#include "Core/Models/LanguageOption.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

// Checks how a stored language code becomes a locale, a formatting locale, a writing direction and
// a set of loaded translations. apply() changes state for the whole process, namely the default
// QLocale and the installed translators, so the tests that call it finish by applying "system"
// again. The expected English texts after that step need a test environment whose own language is
// English.
TEST(AppLanguageTest, NamesTheLocaleOfAStoredChoice)
{
    // Both "system" and an unknown code give an empty name, so a caller cannot tell them apart
    // from the result.
    const struct {
        const char16_t *code;
        const char16_t *expected;
    } cases[] = {
        {u"system", u""}, {u"", u""}, {u"de", u"de_DE"}, {u"fr", u"fr_FR"}, {u"pt-BR", u"pt_BR"}, {u"xx-nonsense", u""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppLanguage::localeName(QString::fromUtf16(c.code)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.code).toStdString();
}

TEST(AppLanguageTest, AppliesAChoiceAndGoesBackToTheDesktopsLanguage)
{
    AppLanguage::apply(QStringLiteral("de"));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    AppLanguage::apply(QStringLiteral("system"));
    EXPECT_EQ(QLocale(), QLocale::system());
}

// The same code is looked up before, during and after the change, so names kept from the first
// lookup would fail the second.
TEST(AppLanguageTest, RecognitionLanguageNamesFollowTheLanguageInPlace)
{
    const QString french = QStringLiteral("fr-FR");
    EXPECT_EQ(LanguageOption::displayNameFor(french), QStringLiteral("French"));
    AppLanguage::apply(QStringLiteral("de"));
    EXPECT_EQ(LanguageOption::displayNameFor(french), QStringLiteral("Französisch"));
    EXPECT_EQ(LanguageOption::all().first().displayName, QStringLiteral("Automatisch erkennen"));
    AppLanguage::apply(QStringLiteral("system"));
    EXPECT_EQ(LanguageOption::displayNameFor(french), QStringLiteral("French"));
}

TEST(AppLanguageTest, OffersTenLanguagesWithTheirFormattingLocales)
{
    // The order is part of the check: Arabic comes first and Brazilian Portuguese is at index 7.
    const auto &languages = AppLanguage::supported();
    ASSERT_EQ(languages.size(), 10);
    EXPECT_EQ(languages.first().code, QStringLiteral("ar"));
    EXPECT_EQ(languages.at(7).endonym, QStringLiteral("Português (Brasil)"));
    // Codes must match exactly: "pt" is not completed to "pt-BR", and a difference in case alone,
    // as in "zh-hans" or "EN", finds nothing.
    const struct {
        const char16_t *code;
        const char16_t *locale; // empty: none
    } cases[] = {
        {u"ar", u"ar_SY"},       {u"en", u"en_US"},  {u"pt-BR", u"pt_BR"}, {u"zh-Hans", u"zh_Hans_CN"},
        {u"system", u""},        {u"pt", u""},       {u"zh-hans", u""},    {u"EN", u""},
    };
    for (const auto &c : cases) {
        const auto locale = AppLanguage::formattingLocaleID(QString::fromUtf16(c.code));
        // value_or turns a missing locale into an empty string, so both kinds of row share one
        // comparison.
        EXPECT_EQ(locale.value_or(QString()), QString::fromUtf16(c.locale)) << QString::fromUtf16(c.code).toStdString();
    }
}

TEST(AppLanguageTest, OnlyArabicIsWrittenRightToLeft)
{
    for (const auto &language : AppLanguage::supported())
        EXPECT_EQ(AppLanguage::isRightToLeft(language.code), language.code == QStringLiteral("ar"))
            << language.code.toStdString();
    EXPECT_FALSE(AppLanguage::isRightToLeft(QStringLiteral("system")));
    // Hebrew is not among the offered languages, or the loop above would have failed on it, so the
    // direction does not depend on that list.
    EXPECT_TRUE(AppLanguage::isRightToLeft(QStringLiteral("he")));
}

TEST(AppLanguageTest, EveryLanguageButEnglishFindsItsBuiltInTranslation)
{
    const struct {
        const char16_t *code;
        const char16_t *file;
    } cases[] = {
        {u"ar", u"quenvo_ar.qm"}, {u"de", u"quenvo_de.qm"},       {u"es", u"quenvo_es.qm"},
        {u"fr", u"quenvo_fr.qm"}, {u"ja", u"quenvo_ja.qm"},       {u"ko", u"quenvo_ko.qm"},
        {u"ru", u"quenvo_ru.qm"}, {u"pt-BR", u"quenvo_pt_BR.qm"}, {u"zh-Hans", u"quenvo_zh_CN.qm"},
    };
    for (const auto &c : cases) {
        const QString code = QString::fromUtf16(c.code);
        // A new translator for each row, so a failed load cannot leave the previous language's
        // file path behind.
        QTranslator translator;
        EXPECT_TRUE(translator.load(QLocale(AppLanguage::localeName(code)), QStringLiteral("quenvo"),
                                    QStringLiteral("_"), QStringLiteral(":/i18n")))
            << code.toStdString();
        // Loading by locale falls back from specific to shorter names, for example from
        // quenvo_de_DE to quenvo_de, so success alone does not say which file was found. The file
        // name pins it down.
        EXPECT_EQ(QFileInfo(translator.filePath()).fileName(), QString::fromUtf16(c.file)) << code.toStdString();
    }
}

TEST(AppLanguageTest, TranslatesQtsOwnTextsToo)
{
    AppLanguage::apply(QStringLiteral("de"));
    // The QPlatformTheme context belongs to Qt, so this passes only if Qt's own catalogue is
    // loaded beside the application's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    AppLanguage::apply(QStringLiteral("system"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
