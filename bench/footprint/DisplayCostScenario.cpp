// SPDX-License-Identifier: GPL-3.0-or-later
#include "footprint/DisplayCostScenario.h"

#include "footprint/Footprint.h"
#include "footprint/PairedDifference.h"

#include "Support/OpenboxShortcuts.h"
#include "Support/QuenvoProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <numeric>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Footprint {

namespace {

constexpr int kDictationSeconds = 10;
constexpr int kDefaultPairs = 12;

// Speech for the whole dictation, played into the virtual microphone, so
// that the waveform moves and partial text arrives throughout.
QString longSpeechFile()
{
    const QString wav = home().filePath(u"long-speech.wav"_s);
    if (!QFile::exists(wav))
        QProcess::execute(u"flite"_s, {u"-voice"_s, u"slt"_s, u"-t"_s,
                                       u"please send me the report before the meeting tomorrow and call me when the "
                                       "numbers are ready so that we can talk about them"_s,
                                       u"-o"_s, wav});
    return wav;
}

// User plus system CPU seconds of one /proc stat file: of the whole process
// (its ended threads included) for /proc/PID/stat.
double cpuSeconds(const QByteArray &stat)
{
    // The fields after the command name (which may hold spaces); utime is the 14th field.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// CPU seconds of each thread, by thread name (names repeat: summed).
QHash<QByteArray, double> threadSeconds(qint64 pid)
{
    QHash<QByteArray, double> seconds;
    const QString tasks = u"/proc/%1/task"_s.arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        seconds[readFile(tasks + u'/' + tid + u"/comm"_s).trimmed()] +=
            cpuSeconds(readFile(tasks + u'/' + tid + u"/stat"_s));
    return seconds;
}

// The threads that used over 5 % of a core between two readings.
QString busyThreads(const QHash<QByteArray, double> &before, const QHash<QByteArray, double> &after, double wall)
{
    QStringList busy;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (const double share = 100.0 * (it.value() - before.value(it.key())) / wall; share > 5)
            busy.append(u"%1 %2"_s.arg(QString::fromUtf8(it.key())).arg(share, 0, 'f', 1));
    return busy.join(u", "_s);
}

// Percent of one core the whole process used during one dictation; -1
// when the application did not get ready.
double dictationCpu(const QString &program, const char *label)
{
    QuenvoProcess quenvo;
    if (!startQuenvo(quenvo, program) || !quenvo.waitForLog("Model ready: english", 120000))
        return -1;
    // The main window draws on its own while a dictation runs; minimised, as
    // while the user works in another application, it leaves the display's
    // cost to stand out.
    QProcess::execute(u"xdotool"_s, {u"search"_s, u"--pid"_s, QString::number(quenvo.pid()), u"--name"_s,
                                     u"^Dictate$"_s, u"windowminimize"_s});
    QThread::sleep(1); // start-up work settles
    QProcess::execute(u"xdotool"_s, {u"key"_s, u"alt+space"_s});
    QThread::msleep(500); // the session opens its capture
    QProcess speech;
    speech.start(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), longSpeechFile()});
    const QString stat = u"/proc/%1/stat"_s.arg(quenvo.pid());
    const double before = cpuSeconds(readFile(stat));
    const QHash<QByteArray, double> threadsBefore = threadSeconds(quenvo.pid());
    QElapsedTimer clock;
    clock.start();
    QThread::sleep(kDictationSeconds);
    const double used = cpuSeconds(readFile(stat)) - before;
    const double wall = double(clock.elapsed()) / 1000.0;
    std::fprintf(stderr, "    %s: %.1f %% (%s)\n", label, 100.0 * used / wall,
                 qPrintable(busyThreads(threadsBefore, threadSeconds(quenvo.pid()), wall)));
    QProcess::execute(u"xdotool"_s, {u"key"_s, u"alt+space"_s});
    speech.waitForFinished(10000);
    QThread::sleep(2); // the dictation ends before the application does
    quenvo.stop();
    return 100.0 * used / wall;
}

QString withDisplay()
{
    const QString chosen = qEnvironmentVariable("QUENVO_FOOTPRINT_APP");
    return chosen.isEmpty() ? QuenvoProcess::program() : chosen;
}

double mean(const QList<double> &values)
{
    return values.isEmpty() ? -1 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

} // namespace

void displayCostScenario()
{
    const int pairs = qEnvironmentVariableIsSet("QUENVO_FOOTPRINT_PAIRS")
                          ? qEnvironmentVariableIntValue("QUENVO_FOOTPRINT_PAIRS")
                          : kDefaultPairs;
    std::fprintf(stderr, "The floating display during a %d s dictation, %d pairs:\n", kDictationSeconds, pairs);
    OpenboxShortcuts::freeAltSpace();
    QList<double> with, without;
    for (int i = 0; i < pairs; ++i) {
        // The order alternates, so that a drift of the machine's load weighs
        // on both sides alike.
        const bool displayFirst = i % 2 == 1;
        double withCpu = -1, withoutCpu = -1;
        for (const bool display : {displayFirst, !displayFirst}) {
            const QString label = u"pair %1 %2 the display"_s.arg(i + 1).arg(display ? u"with"_s : u"without"_s);
            (display ? withCpu : withoutCpu) =
                dictationCpu(display ? withDisplay() : QStringLiteral(QUENVO_APP_WITHOUT_HUD), qPrintable(label));
        }
        if (withCpu < 0 || withoutCpu < 0) {
            std::fprintf(stderr, "  Quenvo did not get ready; the pair is left out\n");
            continue;
        }
        with.append(withCpu);
        without.append(withoutCpu);
    }
    OpenboxShortcuts::restore();
    if (with.size() < 2) {
        std::fprintf(stderr, "  too few pairs for an interval\n");
        return;
    }
    const PairedDifference cost = PairedDifference::of(with, without);
    reportInformation(u"dictation CPU without the display, mean"_s, mean(without), u"%"_s);
    reportInformation(u"dictation CPU with the display, mean"_s, mean(with), u"%"_s);
    reportInterval(u"display's CPU over dictation without it"_s, cost.mean, cost.low, cost.high, u"pts"_s, 3);
}

} // namespace Footprint
