// SPDX-License-Identifier: GPL-3.0-or-later
// From the shortcut's release to the text in another application's field, on
// the real road: Quenvo as its own process, flite speech played into the
// virtual microphone, the real recogniser, the real paste into a Qt field,
// the cue sound played (to a speaker of its own, so that it never reaches the
// microphone). 20 dictations of 2 to 6 s; for each step of the session's end
// (from Quenvo's "Dictation timing" log line) and for the whole, the median
// and the 90th percentile in milliseconds. "outside" is what the release takes
// to reach Quenvo plus the paste's way into the field. The word error rate of
// the inserted texts is printed too: a cut that loses words shows there.
//
// Run on a desktop, pinned to two cores:
//   scripts/desktop-session.sh taskset -c 0,1 build/bench/DictationLatencyBench
// QUENVO_BENCH_APP=<path> measures another build of Quenvo (to compare two).
#include "Core/Settings/SettingsStore.h"
#include "Support/OpenboxShortcuts.h"
#include "Support/QuenvoProcess.h"
#include "Support/SynthesizedSpeech.h"
#include "Support/TargetApp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int runs = 20;
constexpr double sampleRate = 16000.0;

struct Utterance {
    QString text;
    QString wav;
    double seconds = 0;
};

bool run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// 2 to 6 s of speech: the test sentences alone and two of them joined, in
// every voice, spread evenly over that range.
std::vector<Utterance> utterances(const QString &folder)
{
    std::vector<Utterance> all;
    const QStringList &sentences = SynthesizedSpeech::sentences;
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const QString voice = SynthesizedSpeech::voices[i % 3];
        const QString joined = sentences[i] + u" and "_s + sentences[(i + 5) % sentences.size()];
        for (const QString &text : {sentences[i], joined}) {
            const std::vector<float> samples = SynthesizedSpeech::speak(voice, text);
            const double seconds = double(samples.size()) / sampleRate;
            if (seconds < 2.0 || seconds > 6.0)
                continue;
            const QString wav = folder + u"/%1.wav"_s.arg(all.size());
            if (SynthesizedSpeech::writeWav(wav, samples))
                all.push_back({text, wav, seconds});
        }
    }
    std::sort(all.begin(), all.end(), [](const Utterance &a, const Utterance &b) { return a.seconds < b.seconds; });
    std::vector<Utterance> picked;
    for (int i = 0; i < runs && !all.empty(); ++i)
        picked.push_back(all[size_t(i) * (all.size() - 1) / (runs - 1)]);
    return picked;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

// The steps of the last "Dictation timing: capture stop 1.2 ms, …" line.
QList<std::pair<QString, double>> stages(const QByteArray &log)
{
    const qsizetype at = log.lastIndexOf("Dictation timing: ");
    if (at < 0)
        return {};
    const QString line = QString::fromUtf8(log.mid(at + 18, log.indexOf('\n', at) - at - 18));
    QList<std::pair<QString, double>> result;
    static const QRegularExpression stage(u"([a-z ]+) ([0-9.]+) ms"_s);
    for (const QString &part : line.split(u", "_s)) {
        const QRegularExpressionMatch match = stage.match(part.trimmed());
        if (match.hasMatch())
            result.append({match.captured(1), match.captured(2).toDouble()});
    }
    return result;
}

class Desktop
{
public:
    Desktop()
    {
        const QString home = m_home.path();
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, (home + u'/' + QLatin1StringView(name)).toUtf8());
        OpenboxShortcuts::freeAltSpace();
        // The cue sounds go to a speaker of their own: the default sink is the microphone's.
        run(u"pactl"_s, {u"load-module"_s, u"module-null-sink"_s, u"sink_name=quenvo_bench_speaker"_s});
        run(u"pactl"_s, {u"set-default-sink"_s, u"quenvo_bench_speaker"_s});
    }
    ~Desktop()
    {
        run(u"pactl"_s, {u"set-default-sink"_s, qEnvironmentVariable("QUENVO_TEST_MIC_SINK")});
        OpenboxShortcuts::restore();
    }

    bool startQuenvoAndTarget()
    {
        {
            SettingsStore settings(std::make_unique<QSettings>(
                qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
            settings.setHasCompletedOnboarding(true);
            settings.setSoundsEnabled(true);
            settings.setWarmUpOnLaunch(true);
        }
        if (!m_quenvo.start(m_home.path(), {}, qEnvironmentVariable("QUENVO_BENCH_APP")) || !m_quenvo.waitForLog("Global hotkey tap installed", 60000)
            || !m_quenvo.waitForLog("Model ready: english", 120000))
            return false;
        if (!m_target.start(TargetApp::pasteTargetPath()))
            return false;
        m_target.send("focus plain");
        if (m_target.waitFor("focused").isNull())
            return false;
        QTest::qWait(300);
        return true;
    }

    // Holds the shortcut while `wav` plays, as a user does; returns the text
    // that arrived and the milliseconds from the release.
    std::pair<QString, double> dictate(const QString &wav)
    {
        m_target.send("clear");
        m_target.waitFor("text plain -");
        run(u"xdotool"_s, {u"keydown"_s, u"alt+space"_s});
        QTest::qWait(300);
        run(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), wav});
        QTest::qWait(200);
        run(u"xdotool"_s, {u"keyup"_s, u"space"_s, u"alt"_s});
        QElapsedTimer clock;
        clock.start();
        const QByteArray line = m_target.waitFor("text plain ", 15000);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        return {line.isNull() ? QString() : TargetApp::decode(line.trimmed()), ms};
    }

    QuenvoProcess &quenvo() { return m_quenvo; }

private:
    QTemporaryDir m_home;
    QuenvoProcess m_quenvo;
    TargetApp m_target;
};

void BM_ReleaseToText(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "DictationLatencyBench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK")) {
        state.SkipWithError("needs the headless desktop (scripts/desktop-session.sh)");
        return;
    }
    QTemporaryDir speech;
    const std::vector<Utterance> said = utterances(speech.path());
    Desktop desktop;
    if (said.empty() || !desktop.startQuenvoAndTarget()) {
        state.SkipWithError("Quenvo, the target or flite did not start");
        return;
    }
    QMap<QString, std::vector<double>> byStage;
    QStringList order;
    std::vector<double> total, aroundFour;
    int errors = 0, words = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Utterance &utterance = said[next++ % said.size()];
        const qsizetype logBefore = desktop.quenvo().log().size();
        const auto [text, ms] = desktop.dictate(utterance.wav);
        if (text.isNull() || !desktop.quenvo().waitForLog("Dictation timing: ", 5000)) {
            state.SkipWithError("the text did not arrive");
            return;
        }
        QTest::qWait(100); // the rest of the log line
        state.SetIterationTime(ms / 1000.0);
        total.push_back(ms);
        if (utterance.seconds >= 3.0 && utterance.seconds <= 5.0)
            aroundFour.push_back(ms);
        double inside = 0;
        for (const auto &[stage, stageMs] : stages(desktop.quenvo().log().mid(logBefore))) {
            if (stage == u"total"_s) {
                inside = stageMs;
                continue;
            }
            if (!order.contains(stage))
                order << stage;
            byStage[stage].push_back(stageMs);
        }
        byStage[u"outside"_s].push_back(ms - inside);
        errors += SynthesizedSpeech::wordErrors(utterance.text, text);
        words += int(SynthesizedSpeech::words(utterance.text).size());
        std::printf("  %.1f s of speech: %.0f ms  \"%s\"\n", utterance.seconds, ms, qPrintable(text));
    }
    order << u"outside"_s;
    std::printf("\n%-14s %8s %8s\n", "step", "p50 ms", "p90 ms");
    for (const QString &stage : order) {
        std::printf("%-14s %8.1f %8.1f\n", qPrintable(stage), percentile(byStage[stage], 0.5),
                    percentile(byStage[stage], 0.9));
        state.counters[QString(stage + u"_p50"_s).replace(u' ', u'_').toStdString()] = percentile(byStage[stage], 0.5);
    }
    std::printf("%-14s %8.1f %8.1f\n", "release->text", percentile(total, 0.5), percentile(total, 0.9));
    std::printf("3-5 s speech   %8.1f   (p50 of %zu runs)\nword error rate %.1f %% (%d of %d words)\n",
                percentile(aroundFour, 0.5), aroundFour.size(), 100.0 * errors / std::max(words, 1), errors, words);
    state.counters["p50_ms"] = percentile(total, 0.5);
    state.counters["p90_ms"] = percentile(total, 0.9);
    state.counters["wer_pct"] = 100.0 * errors / std::max(words, 1);
}
BENCHMARK(BM_ReleaseToText)->UseManualTime()->Iterations(runs)->Unit(benchmark::kMillisecond);

} // namespace
