// SPDX-License-Identifier: GPL-3.0-or-later
#include "TsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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
