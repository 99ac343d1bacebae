// SPDX-License-Identifier: GPL-3.0-or-later
// The History page over 50,000 dictations. Target: under 50 ms per keystroke
// of search-as-you-type (filter, sort, day groups and the list's reset).
// Baseline in the same run: a bare case-insensitive scan of the texts.
#include "Core/Mocks/MockHistoryStore.h"
#include "Features/History/HistoryViewModel.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEntries = 50'000;

QList<HistoryEntry> history()
{
    static const QStringList words{u"meeting"_s, u"report"_s, u"budget"_s,   u"review"_s, u"call"_s,
                                   u"draft"_s,   u"notes"_s,  u"tomorrow"_s, u"client"_s, u"summary"_s};
    static const QStringList apps{u"Editor"_s, u"Mail"_s, u"Terminal"_s, u"Notes"_s, u"Browser"_s};
    QList<HistoryEntry> out;
    for (int i = 0; i < kEntries; ++i) {
        HistoryEntry e;
        // Newest first, a few minutes apart: about a year of dictation.
        e.date = QDateTime::fromSecsSinceEpoch(1'740'000'000 - qint64(i) * 600);
        for (int w = 0; w < 24; ++w)
            e.text += words[(i * 7 + w * 3) % words.size()] + u' ';
        e.text += QString::number(i);
        e.language = i % 3 ? u"en-US"_s : u"de-DE"_s;
        e.targetAppName = apps[i % apps.size()];
        e.durationSeconds = 2 + i % 40;
        out.append(HistoryEntry::make(e));
    }
    return out;
}

HistoryViewModel &loadedModel()
{
    static auto store = [] {
        auto s = std::make_shared<MockHistoryStore>();
        s->entries = history();
        return s;
    }();
    static HistoryViewModel model(store);
    static bool loaded = [] {
        QCoro::waitFor(model.load());
        return true;
    }();
    (void)loaded;
    return model;
}

// Typing "budget 4" one key at a time, then erasing it, in each sort.
const QStringList kTyped = [] {
    QStringList steps;
    const QString word = u"budget 4"_s;
    for (qsizetype n = 1; n <= word.size(); ++n)
        steps << word.left(n);
    for (qsizetype n = word.size() - 1; n >= 0; --n)
        steps << word.left(n);
    return steps;
}();

void BM_SearchKeystroke(benchmark::State &state)
{
    HistoryViewModel &model = loadedModel();
    model.setSortField(HistorySortField(state.range(0)));
    qsizetype step = 0;
    for (auto _ : state) {
        model.setSearchQuery(kTyped[step++ % kTyped.size()]);
        benchmark::DoNotOptimize(model.visibleCount());
    }
    state.SetLabel(rawValue(HistorySortField(state.range(0))).toStdString());
}
BENCHMARK(BM_SearchKeystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_BaselinePlainScan(benchmark::State &state)
{
    const QList<HistoryEntry> &entries = loadedModel().entries();
    qsizetype step = 0;
    for (auto _ : state) {
        const QString query = kTyped[step++ % kTyped.size()];
        int hits = 0;
        for (const HistoryEntry &e : entries)
            hits += e.text.contains(query, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_BaselinePlainScan)->Unit(benchmark::kMillisecond);

void BM_LoadFiftyThousand(benchmark::State &state)
{
    auto store = std::make_shared<MockHistoryStore>();
    store->entries = history();
    for (auto _ : state) {
        HistoryViewModel model(store);
        QCoro::waitFor(model.load());
        benchmark::DoNotOptimize(model.visibleCount());
    }
}
BENCHMARK(BM_LoadFiftyThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
