// SPDX-License-Identifier: GPL-3.0-or-later
// What the floating dictation display costs while it listens: the CPU time of
// the whole application process during a 10-second dictation (speech played
// into the virtual microphone, so the waveform moves and partial text
// arrives), with the display against the same dictation with the display
// left out (the benchmark's own build of the application, which leaves the
// display out). Runs on the headless desktop
// (scripts/desktop-session.sh) with a private home folder; the first start
// installs the model and is not measured. Reported as percent of one core.
#include "Core/Models/HotkeyPreset.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int dictationSeconds = 10;

QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

QProcessEnvironment environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString root = home().path();
    env.insert(u"XDG_CONFIG_HOME"_s, root + u"/config"_s);
    env.insert(u"XDG_DATA_HOME"_s, root + u"/data"_s);
    env.insert(u"XDG_CACHE_HOME"_s, root + u"/cache"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, root);
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    return env;
}

// A user who finished onboarding and dictates with a toggle shortcut; the
// cue sounds would go into the virtual microphone, so they are off.
void prepareSettings()
{
    SettingsStore settings(
        std::make_unique<QSettings>(home().path() + u"/config/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
    settings.setHasCompletedOnboarding(true);
    settings.setWarmUpOnLaunch(true);
    settings.setSoundsEnabled(false);
    settings.setHistoryEnabled(false);
    HotkeyPreset preset = HotkeyPreset::primaryDefault();
    preset.activation = HotkeyActivationMode::toggle;
    settings.setPresets({preset});
}

// Openbox takes Alt+Space for its window menu: free it for the run.
QString freeAltSpace()
{
    const QString user = QDir::homePath() + u"/.config/openbox/rc.xml"_s;
    QFile system(u"/etc/xdg/openbox/rc.xml"_s);
    if (QFileInfo::exists(user) || !system.open(QIODevice::ReadOnly))
        return {};
    QByteArray rc = system.readAll();
    const qsizetype at = rc.indexOf(R"(<keybind key="A-space">)");
    if (at < 0)
        return {};
    const QByteArray end = "</keybind>";
    rc.remove(at, rc.indexOf(end, at) + end.size() - at);
    QDir().mkpath(QFileInfo(user).path());
    QFile out(user);
    if (!out.open(QIODevice::WriteOnly) || out.write(rc) != rc.size())
        return {};
    out.close();
    QProcess::execute(u"openbox"_s, {u"--reconfigure"_s});
    QThread::msleep(300);
    return user;
}

bool waitForLog(QProcess &quenvo, QByteArray &log, const QByteArray &text, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!log.contains(text) && clock.elapsed() < timeoutMs && quenvo.state() == QProcess::Running) {
        quenvo.waitForReadyRead(100);
        log += quenvo.readAll();
    }
    return log.contains(text);
}

bool startUntilReady(QProcess &quenvo, QByteArray &log, bool withHud)
{
    quenvo.setProcessEnvironment(environment());
    quenvo.setProcessChannelMode(QProcess::MergedChannels);
    quenvo.start(withHud ? QStringLiteral(QUENVO_APP) : QStringLiteral(QUENVO_APP_WITHOUT_HUD), {});
    return quenvo.waitForStarted(10000) && waitForLog(quenvo, log, "Global hotkey tap installed", 60000)
           && waitForLog(quenvo, log, "Model ready: english", 120000);
}

void stop(QProcess &quenvo)
{
    quenvo.terminate();
    if (!quenvo.waitForFinished(5000))
        quenvo.kill();
    quenvo.waitForFinished();
}

// User plus system CPU time of one /proc stat line, in seconds.
double statSeconds(const QByteArray &line)
{
    // Fields after the command name (which may hold spaces): utime is the 14th field.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// CPU seconds of each thread of a process, by thread name (names repeat: summed).
QHash<QByteArray, double> threadSeconds(qint64 pid)
{
    QHash<QByteArray, double> seconds;
    const QString tasks = u"/proc/%1/task"_s.arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        seconds[readFile(tasks + u'/' + tid + u"/comm"_s).trimmed()] += statSeconds(readFile(tasks + u'/' + tid + u"/stat"_s));
    return seconds;
}

// Speech for the whole dictation: a sentence repeated, played into the microphone.
QString speechFile()
{
    const QString wav = home().filePath(u"speech.wav"_s);
    if (!QFileInfo::exists(wav))
        QProcess::execute(u"flite"_s, {u"-voice"_s, u"slt"_s, u"-t"_s,
                                       u"please send me the report before the meeting tomorrow and call me when the "
                                       "numbers are ready so that we can talk about them"_s,
                                       u"-o"_s, wav});
    return wav;
}

// Percent of one core the application used during one dictation.
double dictationCpuPercent(bool withHud)
{
    QProcess quenvo;
    QByteArray log;
    if (!startUntilReady(quenvo, log, withHud)) {
        std::fprintf(stderr, "%s\n", log.constData());
        stop(quenvo);
        return -1;
    }
    // The main window draws on its own while a dictation runs; minimised, as
    // while the user works in another application, it leaves the display's
    // cost to stand out.
    QProcess::execute(u"xdotool"_s, {u"search"_s, u"--name"_s, u"^Dictate$"_s, u"windowminimize"_s});
    QThread::sleep(1); // let start-up work settle
    QProcess speech;
    QProcess::execute(u"xdotool"_s, {u"key"_s, u"alt+space"_s});
    QThread::msleep(500); // the session opens its capture
    speech.start(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), speechFile()});
    const QHash<QByteArray, double> before = threadSeconds(quenvo.processId());
    QElapsedTimer clock;
    clock.start();
    QThread::sleep(dictationSeconds);
    const QHash<QByteArray, double> after = threadSeconds(quenvo.processId());
    const double wall = double(clock.elapsed()) / 1000.0;
    double used = 0;
    QByteArray breakdown;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const double spent = it.value() - before.value(it.key());
        used += spent;
        if (spent > 0.05 * wall || it.key() == "quenvo")
            breakdown += it.key() + '=' + QByteArray::number(100.0 * spent / wall, 'f', 1) + "% ";
    }
    std::fprintf(stderr, "%s display: %s\n", withHud ? "with" : "without", breakdown.constData());
    QProcess::execute(u"xdotool"_s, {u"key"_s, u"alt+space"_s});
    speech.waitForFinished(10000);
    QThread::sleep(2);
    stop(quenvo);
    return 100.0 * used / wall;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Dictations alternate without and with the display, so that the machine's
// own load drifts over both alike; the medians are compared.
void BM_DictationCpu(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK")) {
        state.SkipWithError("needs the headless desktop (scripts/desktop-session.sh)");
        return;
    }
    prepareSettings();
    const QString openboxConfig = freeAltSpace();
    {
        QProcess first; // installs and warms the model once
        QByteArray log;
        if (!startUntilReady(first, log, false))
            std::fprintf(stderr, "%s\n", log.constData());
        stop(first);
    }
    QList<double> without;
    QList<double> with;
    for (auto _ : state) {
        without << dictationCpuPercent(false);
        with << dictationCpuPercent(true);
    }
    if (!openboxConfig.isEmpty()) {
        QFile::remove(openboxConfig);
        QProcess::execute(u"openbox"_s, {u"--reconfigure"_s});
    }
    if (without.contains(-1) || with.contains(-1)) {
        state.SkipWithError("Quenvo did not get ready");
        return;
    }
    state.counters["cpu_percent_without_hud"] = median(without);
    state.counters["cpu_percent_with_hud"] = median(with);
    state.counters["hud_percent_points"] = median(with) - median(without);
}
BENCHMARK(BM_DictationCpu)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace
