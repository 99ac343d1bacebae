// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road of a dictation on a real desktop: Quenvo runs as its own
// process with a fresh home folder, the shortcut is pressed with xdotool,
// flite speaks into the virtual microphone, and the text has to arrive in
// another application's field.
#include "EndToEndFixture.h"

#include <QFile>
#include <QProcess>

using namespace EndToEnd;

TEST_F(DictationEndToEndTest, HoldToTalkPutsTheSpokenSentenceIntoTheFocusedField)
{
    const QStringList homesBefore = homeEntries();
    ASSERT_NO_FATAL_FAILURE(startQuenvoAndTarget());
    press({u"keydown"_s, u"alt+space"_s});
    QTest::qWait(400);
    speak();
    QTest::qWait(300);
    press({u"keyup"_s, u"space"_s, u"alt"_s});
    const auto [text, latency] = awaitText(15000);
    std::printf("[ e2e ] shortcut release to text in the field: %lld ms (4-second sentence)\n",
                static_cast<long long>(latency));
    expectRecognised(text);
    expectClipboardRestored();
    expectHistoryHolds(text);
    expectNothingOutsideQuenvosFolders(homesBefore);
}

TEST_F(DictationEndToEndTest, ToggleWithAutoStopEndsOnTrailingSilence)
{
    HotkeyPreset preset = HotkeyPreset::primaryDefault();
    preset.activation = HotkeyActivationMode::toggle;
    settings().setPresets({preset});
    settings().setTrailingSilenceAutoStop(true);
    settings().setTrailingSilenceSeconds(1.0);
    ASSERT_NO_FATAL_FAILURE(startQuenvoAndTarget());
    press({u"key"_s, u"alt+space"_s});
    QTest::qWait(400);
    speak();
    // No second press: the silence after the sentence ends the session.
    const auto [text, latency] = awaitText(20000);
    Q_UNUSED(latency);
    expectRecognised(text);
    expectClipboardRestored();
    expectHistoryHolds(text);
}

TEST_F(DictationEndToEndTest, APasswordFieldGetsNothingAndTheBannerSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(startQuenvoAndTarget("secret"));
    press({u"keydown"_s, u"alt+space"_s});
    QTest::qWait(400);
    speak();
    QTest::qWait(300);
    press({u"keyup"_s, u"space"_s, u"alt"_s});
    EXPECT_TRUE(m_quenvo.waitForLog("Banner: Quenvo doesn't enter text into password fields", 15000))
        << m_quenvo.log().toStdString();
    EXPECT_TRUE(m_target.waitFor("text secret ", 1000).isNull());
}

namespace {

// Every file the process has mapped (its program, libraries and data).
QStringList mappedFiles(qint64 pid)
{
    QFile maps(u"/proc/%1/maps"_s.arg(pid));
    QStringList files;
    if (maps.open(QIODevice::ReadOnly))
        for (const QByteArray &line : maps.readAll().split('\n'))
            if (const qsizetype slash = line.indexOf(" /"); slash >= 0)
                files << QString::fromUtf8(line.mid(slash + 1).trimmed());
    files.removeDuplicates();
    return files;
}

QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

} // namespace

TEST_F(DictationEndToEndTest, TheInstalledApplicationDictatesOnItsOwn)
{
    // Installed as a user or a package would, into a fresh prefix.
    const QString prefix = m_dir.filePath(u"prefix"_s);
    ASSERT_TRUE(run(u"cmake"_s, {u"--install"_s, QStringLiteral(QUENVO_BUILD_DIR), u"--prefix"_s, prefix}));
    const QString desktopEntry = prefix + u"/share/applications/com.dovrel.quenvo.desktop"_s;
    EXPECT_TRUE(run(u"desktop-file-validate"_s, {desktopEntry})) << output(u"desktop-file-validate"_s, {desktopEntry}).toStdString();
    const QString metainfo = prefix + u"/share/metainfo/com.dovrel.quenvo.metainfo.xml"_s;
    EXPECT_TRUE(run(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, metainfo}))
        << output(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, metainfo}).toStdString();
    for (const char *size : {"16x16", "48x48", "256x256"})
        EXPECT_TRUE(QFileInfo::exists(prefix + u"/share/icons/hicolor/%1/apps/com.dovrel.quenvo.png"_s.arg(QLatin1String(size))));

    ASSERT_NO_FATAL_FAILURE(startQuenvoAndTarget("plain", prefix + u"/bin/quenvo"_s));
    press({u"keydown"_s, u"alt+space"_s});
    QTest::qWait(400);
    speak();
    QTest::qWait(300);
    press({u"keyup"_s, u"space"_s, u"alt"_s});
    expectRecognised(awaitText(15000).first);

    // Nothing it loaded comes from the build folder or the dependency cache.
    for (const QString &file : mappedFiles(m_quenvo.pid())) {
        EXPECT_FALSE(file.startsWith(QStringLiteral(QUENVO_BUILD_DIR))) << file.toStdString();
        EXPECT_FALSE(file.startsWith(QStringLiteral(QUENVO_DEPS_DIR))) << file.toStdString();
    }
    // Its window is the one its desktop entry names.
    QFile entry(desktopEntry);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString wmClass = QString::fromUtf8(entry.readAll()).section(u"StartupWMClass="_s, 1).section(u'\n', 0, 0);
    const QString windows = output(u"xdotool"_s, {u"search"_s, u"--pid"_s, QString::number(m_quenvo.pid())});
    bool matched = false;
    for (const QString &window : windows.split(u'\n', Qt::SkipEmptyParts))
        matched = matched || output(u"xprop"_s, {u"-id"_s, window, u"WM_CLASS"_s}).contains(u'"' + wmClass + u'"');
    EXPECT_TRUE(matched) << "no window of class " << wmClass.toStdString();
}