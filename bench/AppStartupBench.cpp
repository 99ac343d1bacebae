// SPDX-License-Identifier: GPL-3.0-or-later
// Cold start of the whole application to "ready" (shortcut watch running,
// English model loaded) and its resident memory when idle afterwards. Runs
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
#include <QThread>

#include <benchmark/benchmark.h>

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
    quenvo.start(QStringLiteral(QUENVO_APP), {});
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
    for (auto _ : state) {
        QProcess quenvo;
        const qint64 ms = startUntilReady(quenvo);
        state.SetIterationTime(double(ms) / 1000.0);
        state.PauseTiming();
        QThread::sleep(2); // idle
        rss = residentMegabytes(quenvo.processId());
        stop(quenvo);
        state.ResumeTiming();
    }
    state.counters["idle_rss_MB"] = rss;
}
BENCHMARK(BM_ColdStartToReady)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace
