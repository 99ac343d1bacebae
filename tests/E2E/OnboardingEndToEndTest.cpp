// SPDX-License-Identifier: GPL-3.0-or-later
// The first run on a real desktop with a fresh home: the onboarding window
// opens alone, is stepped through by its controls' accessible names, the
// English model installs, a sentence spoken at the try-it step lands in its
// practice field, and "Start Dictating" ends it for good: a relaunch opens
// the main window.
#include "EndToEndFixture.h"

#include "Support/AtSpiDriver.h"

#include <QGuiApplication>
#include <QScreen>

using namespace EndToEnd;

namespace {

const QString button = u"push button"_s;
const QString onboarding = u"Welcome to Quenvo"_s;

class OnboardingEndToEndTest : public DictationEndToEndTest
{
protected:
    void SetUp() override
    {
        DictationEndToEndTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A first run; the model comes from the model step, not from a warm-up at launch.
        settings().setHasCompletedOnboarding(false);
        settings().setWarmUpOnLaunch(false);
    }

    std::string diagnosis() const
    {
        return (m_app ? m_app->describe().join(u'\n').toStdString() : std::string()) + "\n"
            + m_quenvo.log().toStdString();
    }

    /// The forward button, whichever way it is worded on this step.
    bool goOn()
    {
        const QString name = m_app->waitForNameContaining(button, u"ontinue"_s, 5000);
        return !name.isEmpty() && m_app->press(button, name);
    }

    std::unique_ptr<AtSpiDriver> m_app;
};

} // namespace

TEST_F(OnboardingEndToEndTest, AFirstRunIsSteppedThroughDictatedIntoAndEndedForGood)
{
    m_settings.reset(); // written; Quenvo reads the file
    ASSERT_TRUE(m_quenvo.start(m_dir.path()));
    m_app = std::make_unique<AtSpiDriver>(m_quenvo.pid());
    ASSERT_TRUE(m_app->waitFor(u"frame"_s, onboarding, 30000)) << diagnosis();
    EXPECT_FALSE(m_app->waitFor(u"frame"_s, u"Dictate"_s, 500)) << "the main window waits for the end";
    m_app->setWindow(onboarding);

    // Welcome, then the two permissions, which the headless desktop grants.
    ASSERT_TRUE(m_app->waitFor(u"label"_s, u"Step 1 of 7, Welcome"_s)) << diagnosis();
    ASSERT_TRUE(m_app->press(button, u"Continue to next step"_s)) << diagnosis();
    EXPECT_TRUE(m_app->waitFor(u"label"_s, u"Permission status: Granted"_s)) << diagnosis();
    ASSERT_TRUE(goOn()) << diagnosis();
    ASSERT_TRUE(m_app->waitFor(u"label"_s, u"Step 3 of 7, Accessibility"_s)) << diagnosis();
    ASSERT_TRUE(goOn()) << diagnosis();

    // English stays chosen; the shortcut is the default one.
    ASSERT_TRUE(m_app->waitFor(button, u"English, fastest model"_s)) << diagnosis();
    EXPECT_TRUE(m_app->isSelected(button, u"English, fastest model"_s)) << diagnosis();
    // The public hub publishes no multilingual model: the card says so and
    // can't be chosen, so no download that must fail follows.
    EXPECT_FALSE(m_app->isEnabled(button, u"Another language, multilingual model"_s)) << diagnosis();
    EXPECT_TRUE(m_app->description(button, u"Another language, multilingual model"_s).startsWith(u"Not available yet"_s))
        << diagnosis();
    ASSERT_TRUE(goOn()) << diagnosis();
    EXPECT_TRUE(m_app->waitFor(u"label"_s, u"Dictation shortcut: Alt+Space"_s)) << diagnosis();
    ASSERT_TRUE(goOn()) << diagnosis();

    // The English model installs from the system's package, without network.
    ASSERT_TRUE(m_app->waitFor(u"label"_s, u"Step 6 of 7, Download"_s)) << diagnosis();
    if (m_app->waitFor(button, u"Download Model"_s, 3000)) {
        ASSERT_TRUE(m_app->press(button, u"Download Model"_s)) << diagnosis();
    }
    ASSERT_TRUE(m_app->waitFor(u"label"_s, u"Your model is downloaded and ready to use."_s, 60000)) << diagnosis();
    ASSERT_TRUE(goOn()) << diagnosis();

    // The try-it step: the sentence lands in the practice field, which the page
    // gave the keyboard focus.
    const QString field = u"Practice dictation field"_s;
    ASSERT_TRUE(m_app->waitFor(u"text"_s, field)) << diagnosis();
    ASSERT_TRUE(m_quenvo.waitForLog("Global hotkey tap installed", 20000)) << diagnosis();
    dictate();
    QString text;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            text = m_app->text(u"text"_s, field, 500);
            return !text.isEmpty();
        },
        30000))
        << diagnosis();
    expectRecognised(text);
    EXPECT_TRUE(m_app->waitFor(button, u"Clear the practice field"_s)) << diagnosis();
    // The window as it looks on the desktop, for a person to check.
    const QString shots = qEnvironmentVariable("QUENVO_SCREENSHOT_DIR", QDir::tempPath()) + u"/Onboarding"_s;
    QDir().mkpath(shots);
    QGuiApplication::primaryScreen()->grabWindow(0).save(shots + u"/desktop-try-it-dictated.png"_s);

    ASSERT_TRUE(m_app->press(button, u"Finish setup and start using Quenvo"_s)) << diagnosis();
    m_app->setWindow({});
    EXPECT_TRUE(m_app->waitForGone(u"frame"_s, onboarding)) << diagnosis();
    EXPECT_TRUE(m_app->waitFor(u"frame"_s, u"Dictate"_s, 10000)) << diagnosis();
    m_quenvo.stop();
    EXPECT_TRUE(settings().hasCompletedOnboarding());
    m_settings.reset();

    // A relaunch goes straight to the main window.
    ASSERT_TRUE(m_quenvo.start(m_dir.path()));
    m_app = std::make_unique<AtSpiDriver>(m_quenvo.pid());
    EXPECT_TRUE(m_app->waitFor(u"frame"_s, u"Dictate"_s, 30000)) << diagnosis();
    ASSERT_TRUE(m_quenvo.waitForLog("Global hotkey tap installed", 20000)) << diagnosis();
    EXPECT_FALSE(m_app->waitFor(u"frame"_s, onboarding, 1000)) << diagnosis();
}
