// SPDX-License-Identifier: GPL-3.0-or-later
// File transcription of a long recording (30 minutes unless
// QUENVO_BENCH_MINUTES says otherwise): decode speed of our libav decoder
// against the ffmpeg program on the same file, the real-time factor of the
// whole transcription with speakers, and the process's peak memory.
#include "../tests/Support/SynthesizedSpeech.h"
#include "Services/FileTranscription/FileTranscriptionService.h"
#include "Services/Speech/SpeechModelStore.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

// Builds a long two-voice recording once, then times three jobs on that file in turn: the
// service's own decoding, the ffmpeg program doing a like conversion, and the full transcription.
// The service's decoding has to come first, because the number of samples it returns gives the
// audio length behind the speed figures. Models are prepared before the loop, outside the timings.
double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Waits without a time limit, since a long file can outlast Qt's default of 30 seconds; gives
// false when the program cannot start.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(-1) && p.exitCode() == 0;
}

// A conversation of two voices, about a minute, looped to `minutes` in AAC.
QString longRecording(const QTemporaryDir &dir, int minutes)
{
    std::vector<float> audio;
    // The length is checked only after a full pass over the sentences, so the audio may overshoot;
    // the resize below cuts it to exactly 960,000 samples, one minute.
    while (audio.size() < 60 * 16000)
        for (qsizetype i = 0; i < SynthesizedSpeech::sentences.size(); ++i) {
            const auto speech = SynthesizedSpeech::speak(i % 2 ? u"slt"_s : u"awb"_s, SynthesizedSpeech::sentences[i]);
            audio.insert(audio.end(), 12000, 0.0f);
            audio.insert(audio.end(), speech.begin(), speech.end());
        }
    audio.resize(60 * 16000);
    const QString minute = dir.filePath(u"minute.wav"_s), result = dir.filePath(u"long.m4a"_s);
    SynthesizedSpeech::writeWav(minute, audio);
    // -stream_loop counts the extra repeats, so 30 minutes pass 29; the 44.1 kHz stereo result
    // makes the decoders resample and downmix.
    run(u"ffmpeg"_s, {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-y"_s, u"-stream_loop"_s,
                      QString::number(minutes - 1), u"-i"_s, minute, u"-ar"_s, u"44100"_s, u"-ac"_s, u"2"_s,
                      u"-c:a"_s, u"aac"_s, result});
    return result;
}

void BM_FileTranscription(benchmark::State &state)
{
    const int minutes = qEnvironmentVariableIntValue("QUENVO_BENCH_MINUTES") > 0
        ? qEnvironmentVariableIntValue("QUENVO_BENCH_MINUTES") : 30;
    QTemporaryDir dir;
    const QString file = longRecording(dir, minutes);
    FileTranscriptionService service(
        std::make_shared<SpeechModelStore>(dir.filePath(u"Models"_s), HubClient(u"http://127.0.0.1:9"_s)));
    QCoro::waitFor(service.prepareModels(ModelKind::english, std::nullopt, true));
    for (auto _ : state) {
        auto start = Clock::now();
        const std::vector<float> samples = service.decodeToMono16k(file, {});
        const double decode = seconds(start);
        const double audioSeconds = double(samples.size()) / 16000.0;

        start = Clock::now();
        // Raw output to /dev/null leaves out the cost of writing a file, but the program's
        // start-up is counted.
        run(u"ffmpeg"_s, {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-y"_s, u"-i"_s, file, u"-ac"_s, u"1"_s,
                          u"-ar"_s, u"16000"_s, u"-f"_s, u"f32le"_s, u"/dev/null"_s});
        const double baseline = seconds(start);

        start = Clock::now();
        const FileTranscriptionResult result =
            QCoro::waitFor(service.transcribe(file, ModelKind::english, std::nullopt, true, {}));
        const double whole = seconds(start);

        // ru_maxrss is the highest value since the process began, in KiB on Linux; RUSAGE_SELF
        // leaves out the ffmpeg child processes.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["audio_s"] = audioSeconds;
        // Higher is faster here, while lower is faster for the rtf: 1800 s of audio decoded in 6 s
        // gives 300, transcribed in 90 s gives 0.05.
        state.counters["decode_x_realtime"] = audioSeconds / decode;
        state.counters["ffmpeg_program_x_realtime"] = audioSeconds / baseline;
        state.counters["transcription_rtf"] = whole / audioSeconds;
        state.counters["recogniser_rtfx"] = result.rtfx;
        state.counters["segments"] = double(result.segments.size());
        state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    }
}

} // namespace

// Real time, because part of the work runs in a child process, whose CPU time would not be
// counted.
BENCHMARK(BM_FileTranscription)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
