// SPDX-License-Identifier: GPL-3.0-or-later
// History database speed. Targets: a search over 50,000 entries under
// 50 ms; 10,000 inserts, each its own transaction on disk, under 2 s in all.
// Baselines in the same run: the same search as a plain in-memory scan, the
// same inserts into a database held in memory.
#include "Services/History/HistoryDatabase.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Times HistoryDatabase against the same work done in memory, on entries whose texts depend only
// on their index. The read benchmarks share one database of 50,000 entries, filled on first use
// and kept beside a plain list of the same entries for the scan. The insert benchmarks build their
// entries before the clock runs, so that the timed loop covers opening a database and writing to
// it.
HistoryEntry entry(int i)
{
    static const QStringList words{u"meeting"_s, u"report"_s, u"budget"_s, u"review"_s, u"call"_s, u"draft"_s,
                                   u"notes"_s,   u"tomorrow"_s, u"client"_s, u"summary"_s};
    HistoryEntry e;
    // The sum is computed in int: 50,000 entries stay below 1,703,000,000, but an index above
    // about 7.4 million would overflow.
    e.date = QDateTime::fromSecsSinceEpoch(1'700'000'000 + i * 60);
    // Steps of 3 visit all ten words before repeating, so each text holds every word at least
    // twice; i = 1 takes words 7, 0, 3, 6 and so on.
    for (int w = 0; w < 24; ++w)
        e.text += words[(i * 7 + w * 3) % words.size()] + u' ';
    e.text += QString::number(i);
    e.language = u"en-US"_s;
    e.targetAppName = u"Editor"_s;
    e.durationSeconds = 6.5;
    return HistoryEntry::make(e);
}

struct Filled
{
    // Declared before db and so destroyed after it: the folder must outlive the database in it.
    QTemporaryDir dir;
    std::unique_ptr<HistoryDatabase> db;
    QList<HistoryEntry> entries;

    explicit Filled(int count)
    {
        db = HistoryDatabase::open(dir.filePath(u"History.store"_s)).database;
        for (int i = 0; i < count; ++i) {
            entries.append(entry(i));
            db->upsert(entries.back());
        }
    }
};

Filled &fiftyThousand()
{
    static Filled filled(50'000);
    return filled;
}

void BM_Search50k(benchmark::State &state)
{
    // Fetched ahead of the loop, which keeps the filling on first use out of the timing.
    Filled &f = fiftyThousand();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.db->search(u"budget review 4999"_s));
}
BENCHMARK(BM_Search50k)->Unit(benchmark::kMillisecond);

void BM_Search50k_BaselineMemoryScan(benchmark::State &state)
{
    Filled &f = fiftyThousand();
    for (auto _ : state) {
        QList<HistoryEntry> hits;
        for (const auto &e : f.entries)
            if (e.text.contains(u"budget review 4999"_s, Qt::CaseInsensitive))
                hits.append(e);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_Search50k_BaselineMemoryScan)->Unit(benchmark::kMillisecond);

void BM_All50k(benchmark::State &state)
{
    Filled &f = fiftyThousand();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.db->all());
}
BENCHMARK(BM_All50k)->Unit(benchmark::kMillisecond);

template<bool onDisk>
void insert10k(benchmark::State &state)
{
    QList<HistoryEntry> entries;
    for (int i = 0; i < 10'000; ++i)
        entries.append(entry(i));
    for (auto _ : state) {
        // A new folder per iteration, so that no insert meets rows of an earlier one.
        QTemporaryDir dir;
        auto db = onDisk ? HistoryDatabase::open(dir.filePath(u"History.store"_s)).database
                         : HistoryDatabase::openInMemory();
        for (const auto &e : entries)
            db->upsert(e);
    }
}

void BM_Insert10k(benchmark::State &state) { insert10k<true>(state); }
BENCHMARK(BM_Insert10k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Insert10k_BaselineInMemory(benchmark::State &state) { insert10k<false>(state); }
BENCHMARK(BM_Insert10k_BaselineInMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
