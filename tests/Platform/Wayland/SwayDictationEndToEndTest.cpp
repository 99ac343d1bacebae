// SPDX-License-Identifier: GPL-3.0-or-later
// Quenvo itself in a headless sway with no X server: the shortcut bound by
// the lines Quenvo shows for sway, flite speaking into the desktop's virtual
// microphone, the real recogniser, and a native GTK entry that must keep the
// focus and receive the text. The floating display floats on the overlay
// layer; grim sees it and a virtual pointer clicks its stop button.
#include "Core/Models/HotkeyPreset.h"
#include "Core/Settings/SettingsStore.h"
#include "Platform/Wayland/CompositorBindings.h"
#include "Platform/Wayland/WaylandToplevelTracker.h"
#include "SeatHands.h"
#include "Support/QuenvoProcess.h"
#include "Support/SwaySession.h"
#include "Support/SynthesizedSpeech.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString sentence = u"please send me the report before the meeting tomorrow"_s;
const KeyCombo altSpace{49, KeyCombo::option};
const QSize output(1280, 800); // the session's one output

/// Where the running display sits now, from the last place Quenvo logged.
struct DisplayPlace {
    QRect frame;
    QRect stopButton; // the last of the buttons, on the desktop
};

std::optional<DisplayPlace> displayPlace(const QByteArray &log)
{
    static const QRegularExpression line(
        uR"(overlay layer at (\d+),(\d+) of its output, (\d+)x(\d+); buttons at ([^\n]*))"_s);
    QRegularExpressionMatch match;
    for (const QRegularExpressionMatch &each : line.globalMatch(QString::fromUtf8(log)))
        match = each;
    if (!match.hasMatch())
        return std::nullopt;
    const QPoint origin(match.captured(1).toInt(), match.captured(2).toInt());
    DisplayPlace place{QRect(origin, QSize(match.captured(3).toInt(), match.captured(4).toInt())), {}};
    static const QRegularExpression button(uR"((\d+),(\d+) (\d+)x(\d+))"_s);
    for (const QRegularExpressionMatch &rect : button.globalMatch(match.captured(5)))
        place.stopButton = QRect(origin + QPoint(rect.captured(1).toInt(), rect.captured(2).toInt()),
                                 QSize(rect.captured(3).toInt(), rect.captured(4).toInt()));
    return place;
}

// The share of the pixels inside `area` that differ between two screenshots.
double changedShare(const QImage &before, const QImage &after, const QRect &area)
{
    qint64 changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return double(changed) / double(area.width() * area.height());
}

class SwayDictationEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
            GTEST_SKIP() << "needs the headless desktop's sound server (scripts/desktop-session.sh)";
        ASSERT_EQ(QProcess::execute(u"flite"_s, {u"-voice"_s, u"slt"_s, u"-t"_s, sentence, u"-o"_s, speech()}), 0);
        // A user who finished onboarding; the cue sounds would go into the
        // virtual microphone, so they are off.
        settings().setHasCompletedOnboarding(true);
        settings().setSoundsEnabled(false);
        settings().setWarmUpOnLaunch(true);
        ASSERT_TRUE(m_sway.start(CompositorBindings::configLines(CompositorBindings::Compositor::sway, altSpace)))
            << m_sway.error().toStdString();
        m_connection = WaylandConnection::connect();
        ASSERT_TRUE(m_connection);
        m_keyboard = std::make_unique<TestKeyboard>(m_connection);
        m_tracker = std::make_unique<WaylandToplevelTracker>(m_connection);
    }
    void TearDown() override
    {
        m_quenvo.stop();
        if (m_entry.state() != QProcess::NotRunning) {
            m_entry.kill();
            m_entry.waitForFinished(2000);
        }
    }

    QString speech() const { return m_dir.filePath(u"sentence.wav"_s); }

    SettingsStore &settings()
    {
        if (!m_settings)
            m_settings = std::make_unique<SettingsStore>(std::make_unique<QSettings>(
                qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
        return *m_settings;
    }

    // Quenvo as a native Wayland client of the session, then the entry,
    // which takes the focus.
    void startQuenvoAndEntry()
    {
        m_settings.reset(); // written; Quenvo reads the file
        QProcessEnvironment env = m_sway.environment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
        ASSERT_TRUE(m_quenvo.start(m_dir.path(), env));
        ASSERT_TRUE(m_quenvo.waitForLog("Global hotkey tap installed", 60000)) << m_quenvo.log().toStdString();
        ASSERT_TRUE(m_quenvo.waitForLog("Model ready: english", 120000)) << m_quenvo.log().toStdString();
        ASSERT_TRUE(m_quenvo.log().contains("Floating display: layer shell")) << m_quenvo.log().toStdString();

        QProcessEnvironment entryEnv = m_sway.environment();
        entryEnv.insert(u"GDK_BACKEND"_s, u"wayland"_s);
        m_entry.setProcessEnvironment(entryEnv);
        m_entry.start(u"/usr/bin/python3"_s, {QStringLiteral(QUENVO_GTK_ENTRY)});
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_entry.canReadLine() && m_entry.readLine().startsWith("READY"); }, 15000))
            << m_entry.readAllStandardError().toStdString();
        ASSERT_TRUE(entryHasFocus());
        m_sway.run(u"wl-copy"_s, {u"--type"_s, u"text/plain;charset=utf-8"_s, u"before"_s});
    }

    bool entryHasFocus()
    {
        return QTest::qWaitFor([&] {
            const auto app = m_tracker->activeApp();
            return app && app->wmClass == u"quenvo-test-entry"_s;
        }, 5000);
    }

    // The entry's whole text once `done` accepts it (or the time is up).
    QString awaitEntry(const std::function<bool(const QString &)> &done, int timeoutMs)
    {
        // The caller judges what came: the text is returned either way.
        (void)QTest::qWaitFor([&] {
            while (m_entry.canReadLine())
                m_text = QJsonDocument::fromJson("[" + m_entry.readLine() + "]").array().first().toString();
            return done(m_text);
        }, timeoutMs);
        return m_text;
    }

    void speak()
    {
        ASSERT_EQ(QProcess::execute(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), speech()}), 0);
    }

    QImage screenshot(const QString &name)
    {
        const QString path = m_dir.filePath(name + u".png"_s);
        m_sway.run(u"grim"_s, {path});
        QImage image(path);
        QString folder = qEnvironmentVariable("QUENVO_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder + u"/Wayland"_s))
            image.save(folder + u"/Wayland/"_s + name + u".png"_s);
        return image;
    }

    void expectRecognised(const QString &text)
    {
        ASSERT_FALSE(text.isEmpty()) << m_quenvo.log().toStdString();
        EXPECT_TRUE(text.at(0).isUpper()) << text.toStdString();
        EXPECT_LE(SynthesizedSpeech::wordErrors(sentence, text), 3) << text.toStdString();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    SwaySession m_sway;
    std::shared_ptr<WaylandConnection> m_connection;
    std::unique_ptr<TestKeyboard> m_keyboard;
    std::unique_ptr<WaylandToplevelTracker> m_tracker;
    QuenvoProcess m_quenvo;
    QProcess m_entry;
    QString m_text;
};

} // namespace

TEST_F(SwayDictationEndToEndTest, TheDisplayFloatsWithoutTakingTheFocusAndItsStopButtonEndsTheDictation)
{
    HotkeyPreset preset = HotkeyPreset::primaryDefault();
    preset.activation = HotkeyActivationMode::toggle; // no key held while the pointer clicks
    settings().setPresets({preset});
    settings().setAppearance(AppearancePreference::light);
    ASSERT_NO_FATAL_FAILURE(startQuenvoAndEntry());
    TestPointer pointer(m_connection, output);
    ASSERT_TRUE(pointer.isAvailable()) << "sway offers no zwlr_virtual_pointer_manager_v1";
    pointer.moveTo({20, 20});
    const QImage before = screenshot(u"before-display"_s);

    m_keyboard->holdAltSpace();
    m_keyboard->releaseAltSpace();
    ASSERT_TRUE(m_quenvo.waitForLog("Dictation display shown", 5000)) << m_quenvo.log().toStdString();
    const std::optional<DisplayPlace> place = displayPlace(m_quenvo.log());
    ASSERT_TRUE(place) << m_quenvo.log().toStdString();
    ASSERT_TRUE(QRect(QPoint(), output).contains(place->frame)) << place->frame.x() << "," << place->frame.y();
    ASSERT_TRUE(place->frame.contains(place->stopButton));

    // The entry keeps the focus and the keys.
    EXPECT_TRUE(entryHasFocus());
    m_keyboard->type({KEY_O, KEY_K, KEY_SPACE});
    EXPECT_EQ(awaitEntry([](const QString &text) { return text == u"ok "_s; }, 3000), u"ok "_s);

    speak();
    // grim sees the card above the entry's window (its margin is clear).
    QTest::qWait(300);
    const QImage shown = screenshot(u"display-listening-light"_s);
    const int margin = 34;
    EXPECT_GT(changedShare(before, shown, place->frame.adjusted(margin, margin, -margin, -margin)), 0.5);

    // A real click on the stop button ends the dictation and the text lands.
    // The display has grown (and moved) with the transcript.
    const std::optional<DisplayPlace> now = displayPlace(m_quenvo.log());
    pointer.moveTo(now->stopButton.center());
    QTest::qWait(100);
    screenshot(u"display-pointer-on-stop-light"_s);
    pointer.click();
    const QString text = awaitEntry([](const QString &text) { return text.size() > 12; }, 15000);
    QTest::qWait(200); // the whole paste
    EXPECT_TRUE(text.startsWith(u"ok "_s)) << text.toStdString();
    EXPECT_LE(SynthesizedSpeech::wordErrors(sentence, m_text.mid(3)), 3) << m_text.toStdString();
    EXPECT_TRUE(m_quenvo.waitForLog("Dictation display hidden", 5000)) << m_quenvo.log().toStdString();
    EXPECT_TRUE(entryHasFocus());
}

TEST_F(SwayDictationEndToEndTest, AShortcutHeldOnTheSwayBindingPutsTheSpokenSentenceIntoTheEntry)
{
    settings().setPresets({HotkeyPreset::primaryDefault()}); // held to talk
    settings().setAppearance(AppearancePreference::dark);
    ASSERT_NO_FATAL_FAILURE(startQuenvoAndEntry());

    m_keyboard->holdAltSpace();
    ASSERT_TRUE(m_quenvo.waitForLog("Dictation display shown", 5000)) << m_quenvo.log().toStdString();
    QTest::qWait(300);
    speak();
    screenshot(u"display-listening-dark"_s);
    QTest::qWait(300);
    m_keyboard->releaseAltSpace();

    const QString text = awaitEntry([](const QString &text) { return !text.isEmpty(); }, 15000);
    QTest::qWait(200); // the whole paste
    expectRecognised(m_text);
    EXPECT_EQ(awaitEntry([&](const QString &now) { return now != text; }, 300), text) << "exactly one paste";
    // The user's clipboard comes back once the entry has read the text.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return m_sway.run(u"wl-paste"_s, {u"--no-newline"_s}) == "before";
    }, 5000));
}
