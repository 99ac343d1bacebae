// SPDX-License-Identifier: GPL-3.0-or-later
// An application excluded on the History & Privacy page keeps its
// dictations out of the history: the picker lists two real X11 clients by
// name, one of them is excluded, and a dictation into it still inserts its
// text but saves nothing, while a dictation into the other one is saved.
#include "Core/Settings/SettingsStore.h"
#include "Services/History/SqliteHistoryStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/CoroTest.h"
#include "Support/OpenboxShortcuts.h"
#include "Support/QuenvoProcess.h"
#include "Support/TargetApp.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

QString settingsPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s;
}

class ExcludedAppEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
            GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
        OpenboxShortcuts::freeAltSpace();
        SettingsStore settings(std::make_unique<QSettings>(settingsPath(), QSettings::NativeFormat));
        settings.setHasCompletedOnboarding(true);
        settings.setSoundsEnabled(false); // cue sounds would reach the virtual microphone
        settings.setWarmUpOnLaunch(true);
        settings.setHistoryEnabled(true);
        settings.setExcludedBundleIDs({});
    }
    void TearDown() override
    {
        // Quenvo goes first: openbox cannot take Alt+Space back while it is held.
        m_quenvo.stop();
        OpenboxShortcuts::restore();
    }

    // Holds the shortcut while flite says `sentence`, then waits for the
    // text to reach `target`'s field.
    void dictate(TargetApp &target, const QString &sentence)
    {
        const QString wav = m_dir.filePath(u"speech.wav"_s);
        ASSERT_TRUE(run(u"flite"_s, {u"-voice"_s, u"slt"_s, u"-t"_s, sentence, u"-o"_s, wav}));
        ASSERT_TRUE(run(u"xdotool"_s, {u"keydown"_s, u"alt+space"_s}));
        QTest::qWait(400);
        ASSERT_TRUE(run(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), wav}));
        QTest::qWait(300);
        ASSERT_TRUE(run(u"xdotool"_s, {u"keyup"_s, u"space"_s, u"alt"_s}));
        ASSERT_FALSE(target.waitFor("text plain ", 15000).isNull()) << m_quenvo.log().toStdString();
    }

    QTemporaryDir m_dir;
    QuenvoProcess m_quenvo;
};

} // namespace

TEST_F(ExcludedAppEndToEndTest, AnExcludedAppGetsItsTextButNoHistoryEntry)
{
    ASSERT_TRUE(m_quenvo.start(m_dir.path()));
    ASSERT_TRUE(m_quenvo.waitForLog("Global hotkey tap installed", 60000)) << m_quenvo.log().toStdString();
    ASSERT_TRUE(m_quenvo.waitForLog("Model ready: english", 120000)) << m_quenvo.log().toStdString();
    TargetApp qtTarget;
    ASSERT_TRUE(qtTarget.start(TargetApp::pasteTargetPath()));
    TargetApp tkTarget;
    ASSERT_TRUE(tkTarget.start(TargetApp::tkEntryCommand().first(), TargetApp::tkEntryCommand().mid(1)));

    AtSpiDriver app(m_quenvo.pid());
    ASSERT_TRUE(app.isAvailable());
    const auto shown = [&] { return app.describe().join(u'\n').toStdString(); };
    ASSERT_TRUE(app.press(u"list item"_s, u"History & Privacy"_s, 20000)) << shown();
    ASSERT_TRUE(app.press(u"push button"_s, u"Add an excluded app"_s)) << shown();

    // Both clients are offered by name: Tk by its window class, the Qt
    // target by whatever its window says. Quenvo's own window is not offered.
    ASSERT_TRUE(app.waitFor(u"push button"_s, u"Exclude Tk"_s)) << shown();
    QString qtName;
    static const QRegularExpression offered(u"push button: Exclude (.+)$"_s);
    for (const QString &line : app.describe()) {
        const auto match = offered.match(line.trimmed());
        if (!match.hasMatch())
            continue;
        EXPECT_NE(match.captured(1).compare(u"Quenvo"_s, Qt::CaseInsensitive), 0) << shown();
        if (match.captured(1) != u"Tk"_s)
            qtName = match.captured(1);
    }
    ASSERT_FALSE(qtName.isEmpty()) << shown();
    ASSERT_TRUE(app.press(u"push button"_s, u"Exclude "_s + qtName)) << shown();
    ASSERT_TRUE(app.waitFor(u"push button"_s, u"Stop excluding "_s + qtName)) << shown();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            SettingsStore saved(std::make_unique<QSettings>(settingsPath(), QSettings::NativeFormat));
            return saved.excludedBundleIDs().size() == 1;
        },
        5000));

    // Into the excluded application: the words arrive, the history stays empty.
    qtTarget.send("focus plain");
    ASSERT_FALSE(qtTarget.waitFor("focused").isNull());
    QTest::qWait(300);
    ASSERT_NO_FATAL_FAILURE(dictate(qtTarget, u"please send me the report before the meeting tomorrow"_s));
    EXPECT_TRUE(qtTarget.plainText().contains(u"meeting"_s, Qt::CaseInsensitive)) << qtTarget.plainText().toStdString();

    // Into the other one: saved. History is written in order, so one entry
    // holding the second sentence also proves the first was never saved.
    ASSERT_TRUE(run(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Tk target$"_s,
                                   u"windowactivate"_s, u"--sync"_s}));
    QTest::qWait(300);
    ASSERT_NO_FATAL_FAILURE(dictate(tkTarget, u"call the client about the budget"_s));
    SqliteHistoryStore history(qEnvironmentVariable("XDG_DATA_HOME") + u"/Quenvo/History.store"_s);
    QList<HistoryEntry> entries;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            entries = CoroTest::run(history.all());
            return !entries.isEmpty();
        },
        5000));
    ASSERT_EQ(entries.size(), 1) << m_quenvo.log().toStdString();
    EXPECT_TRUE(entries.first().text.contains(u"budget"_s, Qt::CaseInsensitive)) << entries.first().text.toStdString();
    EXPECT_EQ(entries.first().targetBundleID, std::optional<QString>(u"Tk"_s));
}
