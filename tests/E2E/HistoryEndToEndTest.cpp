// SPDX-License-Identifier: GPL-3.0-or-later
// The History page of the running application after two real dictations:
// it lists both, a search narrows the list, and re-insert delivers a saved
// text into another application even while Quenvo's window is in front.
#include "Core/Settings/SettingsStore.h"
#include "Services/History/SqliteHistoryStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/CoroTest.h"
#include "Support/OpenboxShortcuts.h"
#include "Support/QuenvoProcess.h"
#include "Support/TargetApp.h"

#include <QProcess>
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

class HistoryEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
            GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
        OpenboxShortcuts::freeAltSpace();
        SettingsStore settings(std::make_unique<QSettings>(
            qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
        settings.setHasCompletedOnboarding(true);
        settings.setSoundsEnabled(false);
        settings.setWarmUpOnLaunch(true);
        settings.setHistoryEnabled(true);
    }
    void TearDown() override
    {
        // Quenvo goes first: openbox cannot take Alt+Space back while it is held.
        m_quenvo.stop();
        OpenboxShortcuts::restore();
    }

    // Empties the target's field and takes its report of that.
    void clearTarget()
    {
        if (m_target.plainText().isEmpty())
            return;
        m_target.send("clear");
        ASSERT_FALSE(m_target.waitFor("text plain -").isNull());
    }

    // Holds the shortcut while flite says `sentence` into the microphone,
    // then waits for the text to reach the target's field.
    void dictate(const QString &sentence)
    {
        const QString wav = m_dir.filePath(u"speech.wav"_s);
        ASSERT_TRUE(run(u"flite"_s, {u"-voice"_s, u"slt"_s, u"-t"_s, sentence, u"-o"_s, wav}));
        clearTarget();
        ASSERT_TRUE(run(u"xdotool"_s, {u"keydown"_s, u"alt+space"_s}));
        QTest::qWait(400);
        ASSERT_TRUE(run(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), wav}));
        QTest::qWait(300);
        ASSERT_TRUE(run(u"xdotool"_s, {u"keyup"_s, u"space"_s, u"alt"_s}));
        ASSERT_FALSE(m_target.waitFor("text plain ", 15000).isNull()) << m_quenvo.log().toStdString();
        ++m_dictations;
        // The entry is written once the text is delivered.
        SqliteHistoryStore history(qEnvironmentVariable("XDG_DATA_HOME") + u"/Quenvo/History.store"_s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return CoroTest::run(history.all()).size() >= m_dictations; }, 5000));
    }

    QTemporaryDir m_dir;
    QuenvoProcess m_quenvo;
    TargetApp m_target;
    qsizetype m_dictations = 0;
};

} // namespace

TEST_F(HistoryEndToEndTest, ListsBothDictationsSearchesAndReinsertsIntoAnotherApplication)
{
    ASSERT_TRUE(m_quenvo.start(m_dir.path()));
    ASSERT_TRUE(m_quenvo.waitForLog("Global hotkey tap installed", 60000)) << m_quenvo.log().toStdString();
    ASSERT_TRUE(m_quenvo.waitForLog("Model ready: english", 120000)) << m_quenvo.log().toStdString();
    ASSERT_TRUE(m_target.start(TargetApp::pasteTargetPath()));
    m_target.send("focus plain");
    ASSERT_FALSE(m_target.waitFor("focused").isNull());
    QTest::qWait(300);

    ASSERT_NO_FATAL_FAILURE(dictate(u"please send me the report before the meeting tomorrow"_s));
    ASSERT_NO_FATAL_FAILURE(dictate(u"call the client about the budget"_s));

    AtSpiDriver app(m_quenvo.pid());
    ASSERT_TRUE(app.isAvailable());
    const auto shown = [&] { return app.describe().join(u'\n').toStdString(); };
    ASSERT_TRUE(app.press(u"list item"_s, u"History"_s, 20000)) << shown();
    EXPECT_FALSE(app.waitForNameContaining(u"panel"_s, u"meeting"_s, 10000).isEmpty()) << shown();
    EXPECT_FALSE(app.waitForNameContaining(u"panel"_s, u"budget"_s).isEmpty()) << shown();
    EXPECT_TRUE(app.waitFor(u"label"_s, u"2 dictations shown"_s)) << shown();
    EXPECT_TRUE(app.waitFor(u"heading"_s, u"Today, 2 items"_s)) << shown();

    // Typed into the search field with Quenvo's window in front; the re-insert
    // below must still reach the target.
    ASSERT_TRUE(run(u"xdotool"_s, {u"search"_s, u"--pid"_s, QString::number(m_quenvo.pid()), u"--onlyvisible"_s,
                                   u"--name"_s, u"Quenvo"_s, u"windowactivate"_s, u"--sync"_s}));
    ASSERT_TRUE(app.focus(u"text"_s, u"Search transcripts"_s)) << shown();
    ASSERT_TRUE(run(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"30"_s, u"meeting"_s}));
    EXPECT_TRUE(app.waitFor(u"label"_s, u"1 dictation shown"_s)) << shown();
    // The day's header, already drawn, counts what the search left.
    EXPECT_TRUE(app.waitFor(u"heading"_s, u"Today, 1 item"_s)) << shown();
    EXPECT_TRUE(app.waitForNameContaining(u"panel"_s, u"budget"_s, 500).isEmpty()) << shown();
    EXPECT_FALSE(app.waitForNameContaining(u"panel"_s, u"meeting"_s).isEmpty()) << shown();

    clearTarget();
    ASSERT_TRUE(app.press(u"push button"_s, u"Re-insert"_s)) << shown();
    const QString delivered = TargetApp::decode(m_target.waitFor("text plain ", 10000).trimmed());
    EXPECT_TRUE(delivered.contains(u"meeting"_s, Qt::CaseInsensitive))
        << delivered.toStdString() << m_quenvo.log().toStdString();
}
