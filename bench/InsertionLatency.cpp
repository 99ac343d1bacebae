// SPDX-License-Identifier: GPL-3.0-or-later
// From the insert call to the change in another application's text field,
// on a desktop (run under scripts/desktop-session.sh). The baseline is the
// bare paste chord with the clipboard already written: what the desktop
// itself costs. Counters: median and 90th percentile in milliseconds, and the
// median's ratio to the baseline's.
#include "Platform/X11/XTestKeySynth.h"
#include "Platform/Clipboard/QtClipboard.h"
#include "Services/System/ClipboardPasteInsertionService.h"

#include <QApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Pastes numbered texts into a separate target process and times each one until that process
// reports the change on its output. Both benchmarks go through measure(), which differs only in
// the paste function it is given, and report() turns the samples into counters. This variable
// carries the baseline's median to the later benchmark; it stays 0 until the baseline has run.
double baselineMedianMs = 0;

class Target
{
public:
    bool start()
    {
#ifdef QUENVO_PASTE_TARGET
        m_process.start(QStringLiteral(QUENVO_PASTE_TARGET), {});
        // The process running is not enough: its "ready " line must arrive too. waitFor returns a
        // null array on timeout, hence isNull.
        return m_process.waitForStarted() && !waitFor("ready ").isNull();
#else
        return false;
#endif
    }
    ~Target()
    {
        // Ends the target's input and gives it two seconds to exit; QProcess kills it on
        // destruction if it is still running.
        m_process.closeWriteChannel();
        m_process.waitForFinished(2000);
    }
    void clear()
    {
        m_process.write("clear\n");
        // Reads past reports left from the previous paste, since the measured wait matches any
        // dictated text, whatever its number.
        waitFor("text plain -");
    }
    // Waits, running our event loop (the target asks us for the clipboard).
    QByteArray waitFor(const QByteArray &prefix)
    {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith(prefix))
                    return line;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            // A zero timeout only polls, so the loop returns at once to serving events and adds no
            // sleep to the measured time.
            m_process.waitForReadyRead(0);
        }
        return {};
    }

private:
    QProcess m_process;
};

void report(benchmark::State &state, std::vector<double> &ms, bool isBaseline)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    // With 40 samples this is index 20, the upper of the two middle values; the 90th percentile is
    // index 36.
    const double median = ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    // Run alone, the insertion benchmark has no baseline and leaves the ratio out. Medians of 12
    // ms and 8 ms would give 1.5.
    if (isBaseline)
        baselineMedianMs = median;
    else if (baselineMedianMs > 0)
        state.counters["x_baseline"] = median / baselineMedianMs;
}

template<typename Paste>
void measure(benchmark::State &state, Paste paste, bool isBaseline)
{
    Target target;
    if (!target.start()) {
        state.SkipWithError("no paste target or no desktop");
        return;
    }
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        target.clear();
        const QString text = u"dictated text number "_s + QString::number(++n);
        QElapsedTimer clock;
        clock.start();
        if (!paste(text) || target.waitFor("text plain dictated").isNull()) {
            state.SkipWithError("the text did not arrive");
            return;
        }
        const double elapsed = double(clock.nsecsElapsed()) / 1e6;
        // Google Benchmark takes manual times in seconds: 12.5 ms is passed as 0.0125.
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    report(state, ms, isBaseline);
}

void BM_BarePasteChord(benchmark::State &state)
{
    QtClipboard clipboard;
    XTestKeySynth keys;
    measure(state, [&](const QString &text) {
        // Writing is outside the measured part in spirit, but costs microseconds.
        return clipboard.writeText(text, true) && keys.paste(PasteChord::ctrlV);
    }, true);
}

void BM_InsertToFieldChange(benchmark::State &state)
{
    ClipboardPasteInsertionService service(1.5);
    measure(state, [&](const QString &text) {
        // Any other outcome counts as a failed paste and ends the benchmark with an error.
        return QCoro::waitFor(service.insert(text, InsertMode::directInsert)) == InsertionOutcome::pastedViaClipboard();
    }, false);
    service.flushPendingRestores();
}

} // namespace

// Registered first because benchmarks run in this order and the next one divides by this median.
BENCHMARK(BM_BarePasteChord)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertToFieldChange)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
