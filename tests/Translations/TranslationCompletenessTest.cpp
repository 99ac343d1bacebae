// SPDX-License-Identifier: GPL-3.0-or-later
#include "TsFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A text added to the code without translations fails here: the update step
// runs over the sources into a copy of the translations, and every entry of
// every language must then be finished.
TEST(TranslationCompletenessTest, EveryTextOfTheSourcesIsTranslatedInEveryLanguage)
{
    const QString source = qEnvironmentVariable("QUENVO_SOURCE_DIR");
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QStringList names = QDir(source + u"/translations"_s).entryList({u"quenvo_*.ts"_s}, QDir::Files);
    ASSERT_EQ(names.size(), 10);
    for (const QString &name : names)
        ASSERT_TRUE(QFile::copy(source + u"/translations/"_s + name, copy.filePath(name)));

    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LUPDATE"_s, QStringLiteral(QUENVO_LUPDATE));
    update.setProcessEnvironment(environment);
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(source + u"/scripts/update-translations.sh"_s, {copy.path()});
    ASSERT_TRUE(update.waitForFinished(120000));
    const QString output = QString::fromUtf8(update.readAll());
    ASSERT_EQ(update.exitCode(), 0) << output.toStdString();
    // lupdate names a text it cannot place (tr() outside a class) by file and line.
    EXPECT_FALSE(output.contains(u".cpp:"_s) || output.contains(u".h:"_s) || output.contains(u".qml:"_s))
        << output.toStdString();

    for (const QString &name : names) {
        const TsFile file = TsFile::read(copy.filePath(name));
        ASSERT_TRUE(file.error.isEmpty()) << name.toStdString() << ": " << file.error.toStdString();
        QStringList unfinished;
        for (const TsFile::Message &message : file.messages) {
            if (!message.isFinished())
                unfinished.append(message.describe());
        }
        EXPECT_TRUE(unfinished.isEmpty()) << name.toStdString() << " (run scripts/update-translations.sh and translate):\n"
                                          << unfinished.join(u'\n').toStdString();
    }
}

// lupdate finds a text only where it is written as a literal in a translate
// call or a translation marker. A file that hands translate() a variable
// (a helper that wraps it) must mark its texts with QT_TRANSLATE_NOOP, or
// they never reach the translations and the test above cannot see them.
TEST(TranslationCompletenessTest, TextsHandedOnToTranslateAreMarkedForTheUpdateStep)
{
    const QString source = qEnvironmentVariable("QUENVO_SOURCE_DIR") + u"/src"_s;
    static const QRegularExpression byVariable(
        uR"((QCoreApplication::translate|qsTranslate)\(\s*"[^"]*"\s*,\s*[A-Za-z_])"_s);
    QStringList unmarked;
    static const QRegularExpression comments(uR"(^\s*//.*$)"_s, QRegularExpression::MultilineOption);
    // QML components translate their callers' marked texts; only C++ hides texts this way.
    QDirIterator files(source, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll()).remove(comments);
        if (text.contains(byVariable) && !text.contains(u"QT_TRANSLATE_NOOP"_s) && !text.contains(u"QT_TR_NOOP"_s))
            unmarked.append(file.fileName().mid(source.size() + 1));
    }
    EXPECT_TRUE(unmarked.isEmpty()) << "translate() of unmarked texts (use a Q_DECLARE_TR_FUNCTIONS class):\n"
                                    << unmarked.join(u'\n').toStdString();
}
