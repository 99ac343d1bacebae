// SPDX-License-Identifier: GPL-3.0-or-later
// The History page over 50,000 dictations. Targets: under 50 ms per keystroke
// of search-as-you-type (filter, sort, day groups and the list's reset), and
// under 300 ms from opening the page to the first frame that shows rows
// (loading, preparing the entries, building and drawing the list offscreen).
// Baseline in the same run: a bare case-insensitive scan of the texts.
#include "Core/Mocks/MockHistoryStore.h"
#include "Features/History/HistoryPageActions.h"
#include "Features/History/HistoryViewModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QCoro/QCoroTask>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

Q_IMPORT_QML_PLUGIN(Quenvo_Features_HistoryPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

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
        e.date = QDateTime::fromSecsSinceEpoch(1'740'000'000 - qint64(i) * 600, Qt::UTC); // as the store reads them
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

// Opening the page: from creating it with 50,000 stored dictations to the
// first frame that shows rows, drawn offscreen.
void BM_OpenPage(benchmark::State &state)
{
    auto store = std::make_shared<MockHistoryStore>();
    store->entries = history();
    QQmlEngine engine;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        HistoryViewModel model(store);
        HistoryPageActions actions;
        actions.setViewModel(&model);
        QQuickWindow window;
        window.resize(788, 680);
        QQmlComponent component(&engine);
        component.setData("import Quenvo.Features.History\nHistoryContent {}\n", QUrl());
        std::unique_ptr<QObject> root(component.createWithInitialProperties(
            {{u"viewModel"_s, QVariant::fromValue<QObject *>(&model)},
             {u"actions"_s, QVariant::fromValue<QObject *>(&actions)},
             {u"coordinator"_s, QVariant::fromValue<QObject *>(nullptr)}}));
        auto *item = qobject_cast<QQuickItem *>(root.get());
        if (!item) {
            state.SkipWithError(component.errorString().toStdString().c_str());
            return;
        }
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
        window.show();
        model.reload();
        while (model.visibleCount() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::processEvents();
        const QImage frame = window.grabWindow();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(frame.width());
    }
}
BENCHMARK(BM_OpenPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
