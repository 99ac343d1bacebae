// SPDX-License-Identifier: GPL-3.0-or-later
// The Language & Model page of the running application, driven over the
// accessibility bus on the headless desktop: a model downloaded through the
// page's button from a model hub on this computer (pressed twice, fetched
// once) becomes ready and can be revealed and deleted; a microphone plugged
// in while the page is open shows in its list.
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/FakeHub.h"
#include "Support/QuenvoProcess.h"
#include "Support/VirtualMicrophone.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString button = u"push button"_s;
const QString multilingual = u"Multilingual (28 languages), dictation"_s;

class LanguageModelEndToEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
            return;
        {
            SettingsStore settings(std::make_unique<QSettings>(
                qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
            settings.setHasCompletedOnboarding(true);
            settings.setSoundsEnabled(false);
            settings.setWarmUpOnLaunch(false);
        }
        // The multilingual model of the "auto" language group, small but real files.
        hub = new FakeHub;
        const QString repo = u"quenvo/pocketsphinx-multilingual"_s;
        hub->addFile(repo, u"multilingual/metadata.json"_s, R"({"languages":["auto"]})");
        hub->addFile(repo, u"multilingual/acoustic/mdef"_s, QByteArray(400'000, 'm'));
        hub->addFile(repo, u"multilingual/acoustic/means"_s, QByteArray(300'000, 'x'));
        runtime = new QTemporaryDir;
        quenvo = new QuenvoProcess;
        QProcessEnvironment extra;
        extra.insert(u"QUENVO_MODEL_HUB"_s, hub->baseUrl());
        if (quenvo->start(runtime->path(), extra))
            app = new AtSpiDriver(quenvo->pid());
    }
    static void TearDownTestSuite()
    {
        delete app;
        delete quenvo;
        delete runtime;
        delete hub;
        app = nullptr;
        quenvo = nullptr;
        runtime = nullptr;
        hub = nullptr;
    }

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
            GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
        ASSERT_NE(app, nullptr) << "Quenvo did not start";
        ASSERT_TRUE(app->waitFor(u"frame"_s, u"Dictate"_s, 20000)) << diagnosis();
        ASSERT_TRUE(app->press(u"list item"_s, u"Language & Model"_s)) << diagnosis();
        ASSERT_TRUE(app->waitFor(u"combo box"_s, u"Microphone input device"_s)) << diagnosis();
    }

    static std::string diagnosis()
    {
        return (app ? app->describe().join(u'\n').toStdString() : std::string()) + "\n"
               + quenvo->log().toStdString();
    }

    /// Scrolls the page to its end with the mouse wheel, as a user reaches
    /// the model manager (controls out of view are not showing).
    static bool scrollToEnd()
    {
        const QRect slider = app->screenRect(u"slider"_s, u"Latency and accuracy"_s);
        if (slider.isEmpty())
            return false;
        const QPoint at = slider.center();
        return QProcess::execute(u"xdotool"_s, {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()),
                                                u"click"_s, u"--repeat"_s, u"40"_s, u"--delay"_s, u"10"_s, u"5"_s})
            == 0;
    }

    static QString modelFolder()
    {
        return qEnvironmentVariable("XDG_DATA_HOME") + u"/QuenvoSpeech/Models/nemotron-multilingual/multilingual"_s;
    }

    static inline QTemporaryDir *runtime = nullptr;
    static inline QuenvoProcess *quenvo = nullptr;
    static inline AtSpiDriver *app = nullptr;
    static inline FakeHub *hub = nullptr;
};

} // namespace

TEST_F(LanguageModelEndToEndTest, AModelDownloadedThroughThePageBecomesReadyAndCanBeRevealedAndDeleted)
{
    ASSERT_TRUE(scrollToEnd());
    ASSERT_TRUE(app->waitFor(button, u"Download: "_s + multilingual)) << diagnosis();
    // Pressed twice before any progress shows: one download, each file fetched once.
    ASSERT_TRUE(app->press(button, u"Download: "_s + multilingual)) << diagnosis();
    app->press(button, u"Download: "_s + multilingual, 200);

    ASSERT_TRUE(app->waitFor(button, u"Delete: "_s + multilingual, 20000)) << diagnosis();
    EXPECT_TRUE(app->waitFor(button, u"Show in File Manager: "_s + multilingual)) << diagnosis();
    EXPECT_FALSE(app->waitForNameContaining(u"panel"_s, u"Multilingual (28 languages), ready"_s, 3000).isEmpty())
        << diagnosis();
    EXPECT_EQ(hub->fileRequests(), 3) << "each file once";
    EXPECT_TRUE(QFileInfo::exists(modelFolder() + u"/1120ms/metadata.json"_s));

    ASSERT_TRUE(app->press(button, u"Delete: "_s + multilingual)) << diagnosis();
    EXPECT_TRUE(app->waitFor(button, u"Download: "_s + multilingual, 10000)) << diagnosis();
    EXPECT_FALSE(QFileInfo::exists(modelFolder() + u"/1120ms"_s));
}

TEST_F(LanguageModelEndToEndTest, AMicrophonePluggedInWhileThePageIsOpenIsListed)
{
    ASSERT_TRUE(app->press(u"combo box"_s, u"Microphone input device"_s)) << diagnosis();
    ASSERT_TRUE(app->waitFor(u"list item"_s, u"System default"_s)) << diagnosis();
    EXPECT_TRUE(app->waitForNameContaining(u"list item"_s, u"Test_Microphone_plugged"_s, 300).isEmpty());

    VirtualMicrophone plugged(u"plugged"_s);
    ASSERT_TRUE(plugged.isValid());
    EXPECT_FALSE(app->waitForNameContaining(u"list item"_s, u"Test_Microphone_plugged"_s, 5000).isEmpty())
        << diagnosis();
}
