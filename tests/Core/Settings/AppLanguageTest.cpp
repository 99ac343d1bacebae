// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Settings/AppLanguage.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(AppLanguageTest, NamesTheLocaleOfAStoredChoice)
{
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
