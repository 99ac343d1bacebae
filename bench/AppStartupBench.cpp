// SPDX-License-Identifier: GPL-3.0-or-later
// Cold start of the whole application to "ready" (shortcut watch running,
// English model loaded) and its resident memory after 30 s of idle (target:
// under 180 MiB), with where it goes: the largest mappings and the anonymous
// memory (heaps, the recogniser's and the detector's working memory). Runs
// on a desktop (scripts/desktop-session.sh) with a private home folder; the
// first start installs the model and is not measured. Baseline: starting and
// reaping a process that does nothing.
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QMap>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

QProcessEnvironment privateEnvironment()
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

void finishOnboarding()
{
    SettingsStore settings(
        std::make_unique<QSettings>(home().path() + u"/config/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
    settings.setHasCompletedOnboarding(true);
    settings.setWarmUpOnLaunch(true);
}

// Starts Quenvo and waits until it logs that the model is loaded. Returns the
// milliseconds it took, or -1.
qint64 startUntilReady(QProcess &quenvo)
{
    QElapsedTimer clock;
    clock.start();
    quenvo.setProcessEnvironment(privateEnvironment());
    quenvo.setProcessChannelMode(QProcess::MergedChannels);
    // QUENVO_BENCH_APP=<path> measures another build (to compare two).
    quenvo.start(qEnvironmentVariable("QUENVO_BENCH_APP", QStringLiteral(QUENVO_APP)), {});
    QByteArray log;
    while (quenvo.waitForReadyRead(120000)) {
        log += quenvo.readAll();
        if (log.contains("Model ready: english"))
            return clock.elapsed();
    }
    return -1;
}

void stop(QProcess &quenvo)
{
    quenvo.terminate();
    if (!quenvo.waitForFinished(5000))
        quenvo.kill();
    quenvo.waitForFinished();
}

// The resident memory of each mapping of `pid`, largest first, in MiB.
QList<std::pair<double, QString>> residentByMapping(qint64 pid)
{
    QFile smaps(u"/proc/%1/smaps"_s.arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, double> byName;
    QString name;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !line.endsWith(':'))
            name = fields.size() >= 6 ? QString::fromUtf8(fields[5]) : u"[anonymous]"_s;
        else if (line.startsWith("Rss:"))
            byName[name] += fields.value(1).toDouble() / 1024.0;
    }
    QList<std::pair<double, QString>> sorted;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    return sorted;
}

double residentMegabytes(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void BM_SpawnBaseline(benchmark::State &state)
{
    for (auto _ : state)
        QProcess::execute(u"/bin/true"_s, {});
}
BENCHMARK(BM_SpawnBaseline)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ColdStartToReady(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs a desktop (scripts/desktop-session.sh)");
        return;
    }
    finishOnboarding();
    {
        QProcess first; // installs and warms the model once
        if (startUntilReady(first) < 0) {
            state.SkipWithError("Quenvo did not get ready");
            return;
        }
        stop(first);
    }
    double rss = 0;
    bool firstRun = true;
    for (auto _ : state) {
        QProcess quenvo;
        const qint64 ms = startUntilReady(quenvo);
        state.SetIterationTime(double(ms) / 1000.0);
        state.PauseTiming();
        QThread::sleep(30); // idle
        rss = residentMegabytes(quenvo.processId());
        if (std::exchange(firstRun, false))
            for (const auto &[megabytes, name] : residentByMapping(quenvo.processId()).mid(0, 12))
                std::printf("  %7.1f MiB  %s\n", megabytes, qPrintable(name));
        stop(quenvo);
        state.ResumeTiming();
    }
    state.counters["idle_rss_MB"] = rss;
}
BENCHMARK(BM_ColdStartToReady)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace
