// SPDX-License-Identifier: GPL-3.0-or-later
#include "footprint/SaveStallScenario.h"

#include "footprint/Footprint.h"
#include "footprint/WindowPing.h"

#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/QuenvoProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Footprint {

namespace {

constexpr int kEntries = 100'000;
constexpr int kChanges = 10;
constexpr int kPauseMs = 400; // between two flips: a brisk user, some saves still running

// Fills (or empties) the vocabulary and the snippets of the private home's
// settings, through the store as the application does.
void writeLists(int count)
{
    QList<VocabularyTerm> terms;
    QList<Snippet> snippets;
    terms.reserve(count);
    snippets.reserve(count);
    for (int i = 0; i < count; ++i) {
        terms.append({.term = u"Term number %1"_s.arg(i), .replacement = u"Replacement %1"_s.arg(i)});
        snippets.append({.trigger = u"snippet %1"_s.arg(i), .expansion = u"The text of snippet number %1."_s.arg(i)});
    }
    SettingsStore settings(std::make_unique<QSettings>(settingsPath(), QSettings::NativeFormat));
    settings.setVocabulary(terms);
    settings.setSnippets(snippets);
}

// The main window's X id, looked for every 20 ms until it is shown; 0
// when it is not within a minute.
unsigned long mainWindow(qint64 pid)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        QProcess search;
        search.start(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(pid), u"--name"_s,
                                    u"^Dictate$"_s});
        search.waitForFinished();
        if (const unsigned long window = search.readAllStandardOutput().split('\n').value(0).toULong())
            return window;
        QThread::msleep(20);
    }
    return 0;
}

// The page whose switches are flipped: text clean-up options, plain
// settings that do no other work when they change.
const QString page = u"Text & Formatting"_s;

// The name of the first switch shown on `page`, opening it; empty when
// there is none.
QString firstSwitch(AtSpiDriver &app)
{
    if (!app.press(u"list item"_s, page, 20000) || app.waitForNameContaining(u"check box"_s, {}, 10000).isEmpty())
        return {};
    for (const AtSpiDriver::Shown &control : app.shown())
        if (control.role == u"check box"_s)
            return control.name;
    return {};
}

// One run: starts Quenvo, flips a switch on the settings page `page`
// `kChanges` times and reports the longest stall of the main thread meanwhile
// (against the target when `judged`).
void run(const QString &lists, bool judged)
{
    QuenvoProcess quenvo;
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!quenvo.start(home().path() + u"/runtime"_s, environment(), qEnvironmentVariable("QUENVO_FOOTPRINT_APP")))
        return;
    const unsigned long window = mainWindow(quenvo.pid());
    if (!window) {
        std::fprintf(stderr, "  no main window:\n%s\n", quenvo.log().constData());
        return;
    }
    reportInformation(u"start to the window shown, %1"_s.arg(lists), double(sinceStart.elapsed()), u"ms"_s);
    // Start-up work (the model's warm-up) done: only the saves remain.
    if (!quenvo.waitForLog("Model ready: english", 120000))
        return;
    AtSpiDriver app(quenvo.pid());
    const QString toggle = firstSwitch(app);
    if (toggle.isEmpty()) {
        std::fprintf(stderr, "  no switch on the %s page; shown:\n%s\n", qPrintable(page),
                     qPrintable(app.describe().join(u'\n')));
        return;
    }
    std::fprintf(stderr, "  flipping \"%s\"\n", qPrintable(toggle));
    QTest::qWait(3000); // the page is drawn, start-up work done
    WindowPing ping(window);
    // The stalls the machine causes by itself (other programs on the same
    // cores): the floor under the figure.
    QTest::qWait(3000);
    const double quiet = ping.longestReply({}, WindowPing::Clock::now());
    const auto from = WindowPing::Clock::now();
    for (int i = 0; i < kChanges; ++i) {
        app.press(u"check box"_s, toggle);
        QTest::qWait(kPauseMs);
    }
    QTest::qWait(3000); // the last save ends
    const double longest = ping.longestReply(from, WindowPing::Clock::now());
    std::fprintf(stderr, "    %lld pings answered\n", qlonglong(ping.answered()));
    reportInformation(u"main-thread stall in 3 s without changes, %1"_s.arg(lists), quiet, u"ms"_s);
    const QString name = u"main-thread stall saving, %1"_s.arg(lists);
    if (judged)
        report(name, longest, u"ms"_s, 16);
    else
        reportInformation(name, longest, u"ms"_s);
    quenvo.stop();
}

} // namespace

void saveStallScenario()
{
    std::fprintf(stderr, "Saving settings, %d switch flips:\n", kChanges);
    const QByteArray ordinary = readFile(settingsPath());
    writeLists(0);
    run(u"no lists"_s, false);
    writeLists(kEntries);
    std::fprintf(stderr, "  (the settings file with the lists: %.1f MB)\n",
                 double(QFile(settingsPath()).size()) / 1e6);
    run(u"100,000 terms+snippets"_s, true);
    // The other scenarios run with the settings as they were.
    QFile file(settingsPath());
    if (file.open(QIODevice::WriteOnly))
        file.write(ordinary);
}

} // namespace Footprint
