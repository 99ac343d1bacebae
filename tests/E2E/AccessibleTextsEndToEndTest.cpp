// SPDX-License-Identifier: GPL-3.0-or-later
// Every page of the running application as a screen reader meets it: each
// text the page shows has a name (or is another node's description), every
// control has a name, section titles are headings and a setting's help is
// read as its control's description. Each test starts the application once.
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/DesktopQuery.h"
#include "Support/QuenvoSuite.h"
#include "Support/ScreenPicture.h"

#include <QSet>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList sections{u"Dictate"_s,          u"History"_s,          u"Transcribe File"_s,
                           u"General"_s,          u"Hotkeys"_s,          u"Language & Model"_s,
                           u"Text & Formatting"_s, u"Vocabulary & Snippets"_s, u"Per-App Profiles"_s,
                           u"History & Privacy"_s, u"Advanced"_s,        u"About"_s};

// Roles of what only says something, and of what a user works.
const QSet<QString> textRoles{u"label"_s, u"static"_s, u"heading"_s, u"paragraph"_s, u"caption"_s};
const QSet<QString> controlRoles{u"push button"_s, u"toggle button"_s, u"check box"_s, u"radio button"_s,
                                 u"combo box"_s,   u"slider"_s,        u"spin button"_s, u"page tab"_s,
                                 u"list item"_s,   u"link"_s,          u"menu item"_s,   u"text"_s,
                                 u"password text"_s, u"entry"_s};

std::string where(const AtSpiDriver::Node &node)
{
    return QString(node.path.join(u" > "_s) + u" > "_s + node.role).toStdString();
}

class AccessibleTextsEndToEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        suite.start([](SettingsStore &settings) {
            settings.setWarmUpOnLaunch(true);
            settings.setPrimaryModel(ModelKind::english);
        });
        app = suite.app();
    }
    static void TearDownTestSuite()
    {
        suite.stop();
        // The tests after this one find the English model chosen, whatever a test here chose.
        if (QuenvoSuite::onDesktop())
            SettingsStore(std::make_unique<QSettings>(qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s,
                                                      QSettings::NativeFormat))
                .setPrimaryModel(ModelKind::english);
    }

    void SetUp() override
    {
        QUENVO_SUITE_REQUIRE(suite);
        ASSERT_TRUE(app->waitFor(u"list item"_s, u"Dictate"_s, 20000)) << suite.diagnosis();
    }

    /// Opens the section and returns its tree once it stops changing.
    static QList<AtSpiDriver::Node> open(const QString &section)
    {
        if (!app->press(u"list item"_s, section) || !app->waitFor(u"frame"_s, section))
            return {};
        QList<AtSpiDriver::Node> previous;
        QList<AtSpiDriver::Node> now = app->tree();
        for (int tries = 0; tries < 20 && now.size() != previous.size(); ++tries) {
            QTest::qWait(150);
            previous = std::exchange(now, app->tree());
        }
        return now;
    }

    /// The node with this role and name; nullptr when the tree has none.
    static const AtSpiDriver::Node *find(const QList<AtSpiDriver::Node> &tree, const QString &role,
                                         const QString &name)
    {
        const auto it = std::find_if(tree.begin(), tree.end(),
                                     [&](const AtSpiDriver::Node &n) { return n.role == role && n.name == name; });
        return it == tree.end() ? nullptr : &*it;
    }

    /// Opens each section and checks that every showing text has a name or
    /// a description, and every control a name.
    static void expectEveryTextAndControlNamed(const QStringList &pages)
    {
        for (const QString &section : pages) {
            SCOPED_TRACE(section.toStdString());
            const QList<AtSpiDriver::Node> tree = open(section);
            ASSERT_FALSE(tree.isEmpty()) << suite.diagnosis();
            for (const AtSpiDriver::Node &node : tree) {
                if (textRoles.contains(node.role))
                    EXPECT_FALSE(node.name.trimmed().isEmpty() && node.description.trimmed().isEmpty())
                        << "a text without a name: " << where(node);
                else if (controlRoles.contains(node.role))
                    EXPECT_FALSE(node.name.trimmed().isEmpty()) << "a control without a name: " << where(node);
            }
        }
    }

    static inline QuenvoSuite suite;
    static inline AtSpiDriver *app = nullptr;
};

} // namespace

// Half the sections a test, to keep each one short.
TEST_F(AccessibleTextsEndToEndTest, TheMainPagesNameEveryTextAndControl)
{
    expectEveryTextAndControlNamed(sections.mid(0, 6));
}

TEST_F(AccessibleTextsEndToEndTest, TheOtherSettingsPagesNameEveryTextAndControl)
{
    expectEveryTextAndControlNamed(sections.mid(6));
}

TEST_F(AccessibleTextsEndToEndTest, SectionTitlesAreHeadingsAndHelpDescribesItsControl)
{
    const QList<AtSpiDriver::Node> hotkeys = open(u"Hotkeys"_s);
    EXPECT_TRUE(find(hotkeys, u"heading"_s, u"Push-to-Talk"_s)) << suite.diagnosis();
    EXPECT_TRUE(find(hotkeys, u"label"_s,
                     u"The main shortcut you'll use everywhere. Hold or toggle to dictate."_s))
        << suite.diagnosis();
    const AtSpiDriver::Node *cancel = find(hotkeys, u"check box"_s, u"Enable cancel key"_s);
    ASSERT_TRUE(cancel) << suite.diagnosis();
    EXPECT_EQ(cancel->description, u"Press during dictation to throw away the transcript."_s);
    // Escape is named as its key cap reads, by the cap and by the recorder.
    const AtSpiDriver::Node *recorder = find(hotkeys, u"push button"_s, u"Cancel shortcut"_s);
    ASSERT_TRUE(recorder) << suite.diagnosis();
    EXPECT_TRUE(recorder->description.startsWith(u"Esc."_s)) << recorder->description.toStdString();

    const QList<AtSpiDriver::Node> privacy = open(u"History & Privacy"_s);
    const AtSpiDriver::Node *save = find(privacy, u"check box"_s, u"Save dictation history"_s);
    ASSERT_TRUE(save) << suite.diagnosis();
    EXPECT_FALSE(save->description.isEmpty());

    const QList<AtSpiDriver::Node> about = open(u"About"_s);
    EXPECT_TRUE(std::any_of(about.begin(), about.end(), [](const auto &n) { return n.role == u"heading"_s; }))
        << suite.diagnosis();
}

TEST_F(AccessibleTextsEndToEndTest, RepairSaysWhatItDidAndLogsIt)
{
    const QList<AtSpiDriver::Node> advanced = open(u"Advanced"_s);
    const AtSpiDriver::Node *repair = find(advanced, u"push button"_s, u"Repair model"_s);
    ASSERT_TRUE(repair) << suite.diagnosis();
    // The model is named once, in quotes, not in brackets within brackets.
    EXPECT_TRUE(repair->description.contains(u"“English (fast)”"_s)) << repair->description.toStdString();

    ASSERT_TRUE(suite.process()->waitForLog("Model ready: english", 60000)) << suite.diagnosis();
    ASSERT_TRUE(app->press(u"push button"_s, u"Repair model"_s)) << suite.diagnosis();
    // The outcome stands in the row's help, where the user looks, and is read with the button.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return app->description(u"push button"_s, u"Repair model"_s, 500).startsWith(u"Repaired"_s); }, 30000))
        << suite.diagnosis();
    EXPECT_TRUE(suite.process()->waitForLog("Model repair started: english", 1000)) << suite.diagnosis();
    EXPECT_TRUE(suite.process()->waitForLog("Model repaired: english", 1000)) << suite.diagnosis();
}

TEST_F(AccessibleTextsEndToEndTest, TheTranscribeFilePlaceholderStaysInsideTheSmallestWindow)
{
    open(u"Transcribe File"_s);
    const QString window = DesktopQuery::output(
        u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(suite.process()->pid()),
                       u"--name"_s, u"^Transcribe File$"_s}).section(u'\n', 0, 0);
    ASSERT_FALSE(window.isEmpty()) << suite.diagnosis();
    // Smaller than the window allows: it stops at its smallest size.
    DesktopQuery::output(u"xdotool"_s, {u"windowsize"_s, u"--sync"_s, window, u"400"_s, u"300"_s});
    QTest::qWait(500);
    const QRect frame = app->screenRect(u"frame"_s, u"Transcribe File"_s);
    const QString message = app->waitForNameContaining(u"label"_s, u"its transcript will appear right here"_s);
    const QRect text = app->screenRect(u"label"_s, message);
    ASSERT_FALSE(frame.isEmpty() || text.isEmpty()) << suite.diagnosis();
    ScreenPicture::save(ScreenPicture::grab(frame), u"transcribe-file-smallest"_s);
    EXPECT_LE(frame.width(), 1000);
    EXPECT_LE(text.right(), frame.right() - 24) << "text ends at " << text.right() << ", window at " << frame.right();
    DesktopQuery::output(u"xdotool"_s, {u"windowsize"_s, u"--sync"_s, window, u"1100"_s, u"720"_s});
}

// It chooses the multilingual model; the suite's end chooses English again.
TEST_F(AccessibleTextsEndToEndTest, AModelThatCannotBeHadSaysSoAfterAFailedDownload)
{
    open(u"Language & Model"_s);
    // Choosing it starts its download from the public hub, which has none.
    const QString card = u"Multilingual (28 languages)"_s;
    ASSERT_TRUE(app->press(u"push button"_s, card)) << suite.diagnosis();
    ASSERT_TRUE(suite.process()->waitForLog("Couldn't download the Multilingual", 30000)) << suite.diagnosis();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return app->description(u"push button"_s, card, 500).contains(u"Not available yet"_s); }, 5000))
        << app->description(u"push button"_s, card).toStdString();
}
