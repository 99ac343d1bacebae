// SPDX-License-Identifier: GPL-3.0-or-later
// The History page over 50,000 and 200,000 dictations in the real store
// (SQLite on disk, searched in its trigram index). Targets: 30 ms per
// keystroke of search-as-you-type until the list shows the first screen of
// what it found (BM_SearchFirstScreen: the store's search of the newest
// entries, sort, day groups, the first page of entries and the list's
// reset; BM_SearchKeystroke goes on until the whole search is shown), and
// 150 ms from opening the page to the first frame that shows rows (drawn
// offscreen). The texts differ, so that a keystroke changes what is found.
#include "Features/History/HistoryPageActions.h"
#include "Features/History/HistoryViewModel.h"
#include "Services/History/HistoryDatabase.h"
#include "Services/History/SqliteHistoryStore.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QCoro/QCoroTask>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

Q_IMPORT_QML_PLUGIN(Quenvo_Features_HistoryPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

namespace {

QList<HistoryEntry> history(int count)
{
    static const QStringList words{u"meeting"_s, u"report"_s, u"budget"_s,   u"review"_s, u"call"_s,
                                   u"draft"_s,   u"notes"_s,  u"tomorrow"_s, u"client"_s, u"summary"_s};
    static const QStringList apps{u"Editor"_s, u"Mail"_s, u"Terminal"_s, u"Notes"_s, u"Browser"_s};
    QList<HistoryEntry> out;
    for (int i = 0; i < count; ++i) {
        HistoryEntry e;
        // Newest first, a few minutes apart.
        e.date = QDateTime::fromSecsSinceEpoch(1'740'000'000 - qint64(i) * 600, Qt::UTC);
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

/// A store on disk holding `count` dictations, written once per size.
std::shared_ptr<SqliteHistoryStore> storeOf(int count)
{
    static QTemporaryDir dir;
    static std::map<int, std::shared_ptr<SqliteHistoryStore>> stores;
    auto &store = stores[count];
    if (!store) {
        const QString path = dir.filePath(u"History-%1.store"_s.arg(count));
        HistoryDatabase::open(path).database->upsertAll(history(count));
        store = std::make_shared<SqliteHistoryStore>(path);
    }
    return store;
}

void settle(const HistoryViewModel &model)
{
    while (!model.isSettled() || model.isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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

// Arguments: the number of stored dictations, the sort field. Until the
// whole search is shown.
void BM_SearchKeystroke(benchmark::State &state)
{
    HistoryViewModel model(storeOf(int(state.range(0))));
    model.setSortField(HistorySortField(state.range(1)));
    QCoro::waitFor(model.load());
    qsizetype step = 0;
    for (auto _ : state) {
        model.setSearchQuery(kTyped[step++ % kTyped.size()]);
        settle(model);
        benchmark::DoNotOptimize(model.visibleCount());
    }
    state.SetLabel(rawValue(HistorySortField(state.range(1))).toStdString());
}
BENCHMARK(BM_SearchKeystroke)
    ->ArgsProduct({{50'000, 200'000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// The same keystrokes until the list shows the first screen of what they
// find (the whole search, its count and the rows further down may follow).
void BM_SearchFirstScreen(benchmark::State &state)
{
    HistoryViewModel model(storeOf(int(state.range(0))));
    model.setSortField(HistorySortField(state.range(1)));
    QCoro::waitFor(model.load());
    bool shown = false;
    QObject::connect(model.visibleModel(), &HistoryEntryListModel::restarted, [&] { shown = true; });
    qsizetype step = 0;
    for (auto _ : state) {
        shown = false;
        model.setSearchQuery(kTyped[step++ % kTyped.size()]);
        while (!shown && !model.isSettled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        settle(model);
        state.ResumeTiming();
    }
    state.SetLabel(rawValue(HistorySortField(state.range(1))).toStdString());
}
// Twice through the typed steps: the paused waits for the whole search do
// not count towards the benchmark's own choice of iterations.
BENCHMARK(BM_SearchFirstScreen)
    ->ArgsProduct({{50'000, 200'000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// The store's part of a keystroke: its search, by the needle's kind.
const QStringList kNeedles{u""_s, u"b"_s, u"bu"_s, u"bud"_s, u"budget 4"_s, u"budget 4217"_s};

void BM_StoreFind(benchmark::State &state)
{
    const auto store = storeOf(int(state.range(0)));
    const QString needle = kNeedles[state.range(1)];
    qsizetype found = 0;
    for (auto _ : state)
        found = QCoro::waitFor(store->find(needle)).keys.size();
    state.SetLabel(QString(u'"' + needle + u"\" finds "_s + QString::number(found)).toStdString());
}
BENCHMARK(BM_StoreFind)->ArgsProduct({{200'000}, {0, 1, 2, 3, 4, 5}})->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State &state)
{
    const auto store = storeOf(int(state.range(0)));
    for (auto _ : state) {
        HistoryViewModel model(store);
        QCoro::waitFor(model.load());
        benchmark::DoNotOptimize(model.visibleCount());
    }
}
BENCHMARK(BM_Load)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Opening the page: from creating it over the stored dictations to the
// first frame that shows rows, drawn offscreen.
void BM_OpenPage(benchmark::State &state)
{
    const auto store = storeOf(int(state.range(0)));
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
BENCHMARK(BM_OpenPage)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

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
