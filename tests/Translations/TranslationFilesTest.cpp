// SPDX-License-Identifier: GPL-3.0-or-later
#include "TsFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString translationsFolder() { return qEnvironmentVariable("QUENVO_SOURCE_DIR") + u"/translations"_s; }

// Every language of the picker, by the locale its file is named after; the
// English file holds the plural forms of the texts with a count.
const QStringList languages{u"en"_s, u"ar"_s, u"de"_s, u"es"_s, u"fr"_s, u"ja"_s, u"ko"_s, u"pt_BR"_s, u"ru"_s, u"zh_CN"_s};

QList<TsFile> readAll()
{
    QList<TsFile> files;
    for (const QString &language : languages)
        files.append(TsFile::read(translationsFolder() + u"/quenvo_"_s + language + u".ts"_s));
    return files;
}

// %1…%99, their localised %L forms, and the count %n / %Ln.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression pattern(u"%L?(?:\\d{1,2}|n)"_s);
    QSet<QString> found;
    for (const auto &match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

bool isCount(const QString &placeholder) { return placeholder.endsWith(u'n'); }

// Keyboard mnemonics: an & before a character other than another & or a space.
qsizetype mnemonics(const QString &text)
{
    static const QRegularExpression pattern(u"&(?![&\\s])"_s);
    QString plain = text;
    plain.remove(u"&&"_s);
    return plain.count(pattern);
}

// What is wrong with the placeholders of one plural form (or of a plain
// translation, `last` set); empty when nothing is.
QString placeholderFault(const QSet<QString> &expected, const QString &form, bool last)
{
    const QSet<QString> found = placeholders(form);
    for (const QString &placeholder : expected) {
        // A form for one number ("one", "two") may spell it out; the last,
        // which covers most numbers, may not.
        if (!found.contains(placeholder) && (last || !isCount(placeholder)))
            return u"lost "_s + placeholder;
    }
    for (const QString &placeholder : found) {
        if (!expected.contains(placeholder))
            return u"added "_s + placeholder;
    }
    return {};
}

} // namespace

TEST(TranslationFilesTest, EveryLanguageHasItsSourceFile)
{
    for (const TsFile &file : readAll()) {
        ASSERT_TRUE(file.error.isEmpty()) << file.path.toStdString() << ": " << file.error.toStdString();
        const QString named = file.path.section(u"quenvo_"_s, -1).chopped(3);
        EXPECT_EQ(file.language, named) << file.path.toStdString();
        EXPECT_FALSE(file.messages.isEmpty()) << file.path.toStdString();
    }
}

TEST(TranslationFilesTest, TranslationsKeepTheirSourcesPlaceholdersAndMnemonics)
{
    QStringList faults;
    for (const TsFile &file : readAll()) {
        for (const TsFile::Message &message : file.messages) {
            if (!message.isFinished())
                continue;
            const QSet<QString> expected = placeholders(message.source);
            for (qsizetype i = 0; i < message.translations.size(); ++i) {
                const QString &form = message.translations.at(i);
                const QString fault = placeholderFault(expected, form, i == message.translations.size() - 1);
                if (!fault.isEmpty())
                    faults.append(file.language + u": "_s + message.describe() + u": "_s + fault);
                if (mnemonics(form) != mnemonics(message.source))
                    faults.append(file.language + u": "_s + message.describe() + u": mnemonic"_s);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
