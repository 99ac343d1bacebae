// SPDX-License-Identifier: GPL-3.0-or-later
// The roads where a dictation used to lose its words without a word: the two
// terminal families, the shortcut pressed again at once, a start from
// Quenvo's own window, and a shortcut the desktop already holds.
#include "EndToEndFixture.h"

#include "Support/AtSpiDriver.h"

using namespace EndToEnd;

namespace {

// Dictates into real windows and checks where the words end up: in a file written by a terminal,
// in the target application's field, or on the clipboard. The tests build on the shared fixture,
// which starts Quenvo, holds the shortcut and plays the speech. Focus decides the outcome, so each
// road first settles which window is active and only then speaks. Recognition is not exact, so
// texts are compared by counting word errors against a small allowance.
const QString secondSentence = u"the train leaves the station at seven in the morning"_s;

// A terminal running a program that writes every byte it receives to a file
// at once (no line editing), so the test sees what was pasted.
struct Terminal {
    const char *name;
    QString program;
    QStringList arguments;
};

QStringList recorder(const QString &file)
{
    // Without -icanon the terminal would hold the bytes back until a line ends, and a dictated
    // sentence brings no line break. The path stands in single quotes for the shell, so it must
    // not contain one itself.
    return {u"sh"_s, u"-c"_s, u"stty -icanon; exec cat > '"_s + file + u"'"_s};
}

class DictationRoadsTest : public DictationEndToEndTest
{
protected:
    QString secondSpeech()
    {
        const QString wav = m_dir.filePath(u"second.wav"_s);
        // Synthesised once per test folder; a later call in the same test reuses the file.
        if (!QFile::exists(wav))
            run(u"flite"_s, {u"-voice"_s, u"slt"_s, u"-t"_s, secondSentence, u"-o"_s, wav});
        return wav;
    }

    // Brings Quenvo's window forward and dictates there with its menu's Ctrl+D.
    void dictateFromQuenvosWindow()
    {
        QProcess search;
        // The pattern "." matches any window name with at least one character, so windows without
        // a name are left out.
        search.start(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(m_quenvo.pid()), u"."_s});
        ASSERT_TRUE(search.waitForFinished(5000));
        // xdotool prints one window id per line; of "123\n456" only "123" is used.
        const QString window = QString::fromUtf8(search.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
        ASSERT_FALSE(window.isEmpty()) << "Quenvo shows no window";
        ASSERT_TRUE(run(u"xdotool"_s, {u"windowactivate"_s, window}));
        // Activation is a request to the window manager. Ctrl+D sent before it takes effect would
        // go to the window that was active until then.
        ASSERT_TRUE(waitForActivePid(m_quenvo.pid())) << "Quenvo's window never came forward";
        press({u"key"_s, u"ctrl+d"_s}); // Dictation ▸ Start Dictation
        QTest::qWait(400);
        speak();
        QTest::qWait(300);
        press({u"key"_s, u"ctrl+d"_s}); // Dictation ▸ Stop Dictation
    }

    QString waitForFileText(const QString &path, int timeoutMs)
    {
        QString text;
        // The result is dropped on purpose: after a timeout the last text read is still returned,
        // so the caller's own check can fail and print it.
        [[maybe_unused]] const bool complete = QTest::qWaitFor([&] {
            QFile file(path);
            // The file is opened afresh on each poll because the terminal's program is still
            // writing to it. A file that doesn't exist yet counts as empty text.
            text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
            return SynthesizedSpeech::wordErrors(sentence, text) <= 3;
        }, timeoutMs);
        return text;
    }
};

} // namespace

TEST_F(DictationRoadsTest, WordsLandInTerminalsOfBothPasteFamilies)
{
    ASSERT_NO_FATAL_FAILURE(startQuenvo());
    const QString xtermFile = m_dir.filePath(u"xterm.txt"_s);
    const QString vteFile = m_dir.filePath(u"vte.txt"_s);
    // With --disable-server xfce4-terminal keeps its window in the process started here; handed to
    // a running instance, the window would belong to another process id and the focus wait below
    // would fail.
    const Terminal terminals[] = {
        {"xterm", u"xterm"_s, QStringList{u"-e"_s} + recorder(xtermFile)},
        {"xfce4-terminal", u"xfce4-terminal"_s,
         QStringList{u"--disable-server"_s, u"-x"_s} + recorder(vteFile)},
    };
    // Same order as the terminals: files[i] is what terminals[i] writes.
    const QString files[] = {xtermFile, vteFile};
    for (int i = 0; i < 2; ++i) {
        const Terminal &terminal = terminals[i];
        QProcess process;
        process.start(terminal.program, terminal.arguments);
        ASSERT_TRUE(process.waitForStarted(5000)) << terminal.name;
        ASSERT_TRUE(waitForActivePid(process.processId(), 15000)) << terminal.name << " never took the focus";
        QTest::qWait(500); // the shell in it switches the line editing off
        dictate();
        const QString text = waitForFileText(files[i], 15000);
        EXPECT_LE(SynthesizedSpeech::wordErrors(sentence, text), 3)
            << terminal.name << ": \"" << text.toStdString() << "\"\n" << m_quenvo.log().toStdString();
        // 0x16 is the byte a terminal sends its program for a plain Ctrl+V, so finding it means
        // the wrong paste shortcut was used.
        EXPECT_FALSE(text.contains(QChar(0x16))) << terminal.name << " received a literal ^V";
        process.terminate();
        process.waitForFinished(5000);
    }
}

TEST_F(DictationRoadsTest, TwoDictationsAMomentApartBothLandInOrder)
{
    // Prepared before anything starts, so that no synthesis stretches the short gap between the
    // two dictations.
    const QString second = secondSpeech();
    ASSERT_NO_FATAL_FAILURE(startQuenvoAndTarget());
    dictate();
    QTest::qWait(100);
    dictate(second);
    const QString both = sentence + u' ' + secondSentence;
    // Five errors are allowed over the 19 words of both sentences, against three for the nine-word
    // sentence alone.
    [[maybe_unused]] const bool landed = QTest::qWaitFor(
        [&] { return SynthesizedSpeech::wordErrors(both, m_target.plainText()) <= 5; }, 20000);
    const QString text = m_target.plainText();
    EXPECT_LE(SynthesizedSpeech::wordErrors(both, text), 5) << text.toStdString() << "\n" << m_quenvo.log().toStdString();
    // The error limit alone doesn't state the order, so the text must also be strictly closer to
    // the spoken order than to the reverse.
    EXPECT_LT(SynthesizedSpeech::wordErrors(both, text),
              SynthesizedSpeech::wordErrors(secondSentence + u' ' + sentence, text))
        << "in the order spoken: " << text.toStdString();
}

TEST_F(DictationRoadsTest, ADictationStartedFromQuenvosWindowLandsInTheApplicationUsedBefore)
{
    // The target takes the focus first and Quenvo's window second, which makes the target the
    // application used before.
    ASSERT_NO_FATAL_FAILURE(startQuenvoAndTarget());
    ASSERT_NO_FATAL_FAILURE(dictateFromQuenvosWindow());
    const auto [text, latency] = awaitText(15000);
    Q_UNUSED(latency);
    expectRecognised(text);
}

TEST_F(DictationRoadsTest, ADictationFromQuenvosWindowBeforeAnyOtherAppStaysOnTheClipboardAndIsTold)
{
    // No target is started yet, so there is no earlier application for the text to go to.
    ASSERT_NO_FATAL_FAILURE(startQuenvo());
    ASSERT_NO_FATAL_FAILURE(dictateFromQuenvosWindow());
    AtSpiDriver screen(m_quenvo.pid());
    EXPECT_FALSE(screen.waitForNameContaining(u"alert"_s, u"your text is on the clipboard"_s, 15000).isEmpty())
        << screen.describe().join(u'\n').toStdString() << "\n" << m_quenvo.log().toStdString();
    // Another application finds the words there.
    ASSERT_TRUE(m_target.start(TargetApp::pasteTargetPath()));
    // The reply's first word is the encoded clipboard text. If no reply comes, value(0) is empty
    // and expectRecognised fails with Quenvo's log.
    m_target.send("dump");
    const QList<QByteArray> words = m_target.waitFor("clipboard ").trimmed().split(' ');
    expectRecognised(TargetApp::decode(words.value(0)));
    // The field stays empty although the target is now running: the words were left on the
    // clipboard, not pasted late.
    EXPECT_TRUE(m_target.plainText().isEmpty());
}

TEST_F(DictationRoadsTest, ATakenShortcutIsNamedAndWorksOnceTheDesktopLetsGo)
{
    // SetUp has freed the shortcut, so it must be given back before Quenvo starts, or there would
    // be no conflict to report.
    OpenboxShortcuts::restore(); // openbox's own Alt+Space: its window menu
    // Destroying the store writes the settings to disk before Quenvo reads them, as startQuenvo
    // does elsewhere.
    m_settings.reset();
    ASSERT_TRUE(m_quenvo.start(m_dir.path()));
    ASSERT_TRUE(m_quenvo.waitForLog("Banner: Another application already uses Alt+Space", 60000))
        << m_quenvo.log().toStdString();
    AtSpiDriver screen(m_quenvo.pid());
    EXPECT_FALSE(screen.waitForNameContaining(u"alert"_s, u"already uses Alt+Space"_s).isEmpty())
        << "the banner is not on screen for the user:\n" << screen.describe().join(u'\n').toStdString();
    ASSERT_TRUE(m_quenvo.waitForLog("Model ready: english", 120000)) << m_quenvo.log().toStdString();

    OpenboxShortcuts::freeAltSpace(); // the user frees it in the desktop's settings; no restart
    // The dictation has to wait for this message; until then Quenvo doesn't hold Alt+Space and the
    // key press would not reach it.
    ASSERT_TRUE(m_quenvo.waitForLog("Shortcut available again: Alt+Space", 10000)) << m_quenvo.log().toStdString();
    ASSERT_TRUE(m_target.start(TargetApp::pasteTargetPath()));
    m_target.send("focus plain");
    ASSERT_FALSE(m_target.waitFor("focused").isNull());
    QTest::qWait(300);
    dictate();
    const auto [text, latency] = awaitText(15000);
    Q_UNUSED(latency);
    expectRecognised(text);
}
