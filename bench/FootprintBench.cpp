// SPDX-License-Identifier: GPL-3.0-or-later
// What Quenvo costs while it waits, after use and with a long history, seen
// from outside the process as a user's machine sees it:
//   - resident memory (VmRSS of /proc/PID/status) 30 s after start, and 30 s
//     after five dictations, a visit to every page and the window closed;
//   - wake-ups: how often the process's threads were put on a processor
//     while idle (the third field of /proc/PID/task/*/schedstat), with the
//     window open and closed, the main thread apart;
//   - the History page with 50,000 and 200,000 dictations in the real store:
//     from Ctrl+Y to the last change of the window's pixels (read from the X
//     server), and from a keystroke in the search field to the list's redraw;
//   - the floating display's CPU during a dictation, against the same
//     application built without it, as a mean of paired runs with its 95 %
//     confidence interval (footprint/DisplayCostScenario);
//   - the longest stall of the main thread while ordinary settings are
//     changed with 100,000 vocabulary terms and snippets, timed by pinging
//     the main window from outside (footprint/SaveStallScenario).
// Each figure is printed beside its target. Run it on the headless desktop
// (scripts/desktop-session.sh) on two pinned cores, as the targets assume:
//   taskset -c 0,1 scripts/desktop-session.sh build/bench/FootprintBench
// QUENVO_FOOTPRINT_APP names another build's binary to measure (a baseline);
// QUENVO_FOOTPRINT_ONLY=idle,history,after,display,save runs only the
// scenarios named; QUENVO_FOOTPRINT_PAIRS sets the display's pairs (12);
// QUENVO_FOOTPRINT_SMAPS names a folder that keeps /proc/PID/smaps at each
// memory figure. Each memory figure is followed by what the resident memory
// consists of, by mapping.
// The first start installs the English model into the private home and is
// not measured.
#include "Core/Models/AppSection.h"
#include "Core/Models/HotkeyPreset.h"
#include "Core/Models/NamedEnum.h"
#include "Core/Settings/SettingsStore.h"
#include "Services/History/HistoryDatabase.h"
#include "Support/AtSpiDriver.h"
#include "Support/OpenboxShortcuts.h"
#include "Support/QuenvoProcess.h"
#include "footprint/DisplayCostScenario.h"
#include "footprint/Footprint.h"
#include "footprint/SaveStallScenario.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;
using namespace Footprint;

namespace {

// A user who finished onboarding and dictates with a toggle shortcut; the
// cue sounds would go into the virtual microphone, so they are off.
void prepareSettings()
{
    SettingsStore settings(
        std::make_unique<QSettings>(settingsPath(), QSettings::NativeFormat));
    settings.setHasCompletedOnboarding(true);
    settings.setSoundsEnabled(false);
    HotkeyPreset preset = HotkeyPreset::primaryDefault();
    preset.activation = HotkeyActivationMode::toggle;
    settings.setPresets({preset});
}

// A history of `count` dictations, newest first a few minutes apart, each
// ending in its number ("#1234"), so that typing digits in the search
// changes the first screen with every keystroke.
void writeHistory(int count)
{
    const QString path = home().path() + u"/data/Quenvo/History.store"_s;
    for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s})
        QFile::remove(path + suffix);
    QDir().mkpath(home().path() + u"/data/Quenvo"_s);
    static const QStringList words{u"meeting"_s, u"report"_s, u"budget"_s, u"review"_s, u"call"_s,
                                   u"draft"_s,   u"notes"_s,  u"tomorrow"_s, u"client"_s, u"summary"_s};
    static const QStringList apps{u"Editor"_s, u"Mail"_s, u"Terminal"_s, u"Notes"_s, u"Browser"_s};
    QList<HistoryEntry> entries;
    for (int i = 0; i < count; ++i) {
        HistoryEntry e;
        e.date = QDateTime::currentDateTimeUtc().addSecs(-qint64(i) * 600);
        QStringList text;
        for (int w = 0; w < 12 + i % 20; ++w)
            text.append(words[(i * 7 + w * 3) % words.size()]);
        text.append(u"#"_s + QString::number(i));
        e.text = text.join(u' ');
        e.language = u"en"_s;
        e.durationSeconds = 2.0 + i % 30;
        e.targetAppName = apps[i % apps.size()];
        entries.append(HistoryEntry::make(e));
    }
    auto opened = HistoryDatabase::open(path);
    if (!opened.database || !opened.database->upsertAll(entries))
        std::fprintf(stderr, "could not write the history: %s\n", qPrintable(opened.error));
}

double rssMiB(qint64 pid)
{
    for (const QByteArray &line : readFile(u"/proc/%1/status"_s.arg(pid)).split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// The value in kB of a "Name:   123 kB" line of smaps.
qint64 smapsKiB(const QByteArray &line)
{
    return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
}

// What a mapping of smaps is, for the breakdown: its file's name, or the
// kind of anonymous memory ([heap], [stack], anonymous).
QByteArray mappingName(const QByteArray &header)
{
    const QList<QByteArray> fields = header.simplified().split(' ');
    if (fields.size() < 6)
        return "anonymous";
    const QByteArray path = fields.mid(5).join(' ');
    return path.startsWith('/') ? path.mid(path.lastIndexOf('/') + 1) : path;
}

// Prints where the resident memory of `pid` lies: the largest mappings by
// name (resident, of which anonymous), anonymous memory apart; with
// QUENVO_FOOTPRINT_SMAPS set, keeps the whole smaps as `label`.
void printBreakdown(qint64 pid, const QString &label)
{
    const QByteArray smaps = readFile(u"/proc/%1/smaps"_s.arg(pid));
    if (const QString folder = qEnvironmentVariable("QUENVO_FOOTPRINT_SMAPS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        QFile copy(QDir(folder).filePath(QString(label).replace(u' ', u'-').remove(u',') + u".smaps"_s));
        if (copy.open(QIODevice::WriteOnly))
            copy.write(smaps);
    }
    struct Share {
        qint64 rss = 0, anonymous = 0;
    };
    QHash<QByteArray, Share> byName;
    QByteArray name;
    for (const QByteArray &line : smaps.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon);
        if (key.contains(' ')) // "start-end perms offset dev:ice inode path"
            name = mappingName(line);
        else if (key == "Rss")
            byName[name].rss += smapsKiB(line);
        else if (key == "Anonymous")
            byName[name].anonymous += smapsKiB(line);
    }
    QList<std::pair<QByteArray, Share>> shares(byName.keyValueBegin(), byName.keyValueEnd());
    std::sort(shares.begin(), shares.end(), [](const auto &a, const auto &b) { return a.second.rss > b.second.rss; });
    QStringList parts;
    for (const auto &[mapping, share] : shares.mid(0, 12))
        parts.append(u"%1 %2 (anon %3)"_s.arg(QString::fromUtf8(mapping)).arg(share.rss / 1024.0, 0, 'f', 1)
                         .arg(share.anonymous / 1024.0, 0, 'f', 1));
    std::fprintf(stderr, "    MiB by mapping: %s\n", qPrintable(parts.join(u", "_s)));
}

// How many times each thread was put on a processor so far, by thread id.
QHash<qint64, qint64> wakeUps(qint64 pid)
{
    QHash<qint64, qint64> counts;
    const QString tasks = u"/proc/%1/task"_s.arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        counts.insert(tid.toLongLong(),
                      readFile(tasks + u'/' + tid + u"/schedstat"_s).trimmed().split(' ').value(2).toLongLong());
    return counts;
}

// Wake-ups per second over `seconds` of idling: of every thread, and of the
// main thread alone. A thread that ended meanwhile is not counted; one that
// began (or took an ended one's id) counts from zero.
std::pair<double, double> idleWakeUps(qint64 pid, int seconds)
{
    const QHash<qint64, qint64> before = wakeUps(pid);
    QTest::qWait(seconds * 1000);
    const QHash<qint64, qint64> after = wakeUps(pid);
    qint64 all = 0, main = 0;
    QStringList threads;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const qint64 earlier = before.value(it.key(), 0);
        const qint64 woke = it.value() >= earlier ? it.value() - earlier : it.value();
        all += woke;
        if (it.key() == pid)
            main = woke;
        if (woke > 0)
            threads.append(u"%1 (%2) %3"_s
                               .arg(QString::fromUtf8(
                                   readFile(u"/proc/%1/task/%2/comm"_s.arg(pid).arg(it.key())).trimmed()))
                               .arg(it.key() == pid ? u"main"_s : QString::number(it.key()))
                               .arg(woke));
    }
    std::fprintf(stderr, "    wake-ups in %d s by thread: %s\n", seconds, qPrintable(threads.join(u", "_s)));
    return {double(all) / seconds, double(main) / seconds};
}

/// The X server's view of one window: its pixels, and synthesised keys.
class Screen
{
public:
    Screen() : m_display(XOpenDisplay(nullptr)) {}
    ~Screen()
    {
        releaseShared();
        if (m_display)
            XCloseDisplay(m_display);
    }

    /// The visible top-level window of `pid` named `title`.
    bool find(qint64 pid, const QString &title)
    {
        QProcess search;
        search.start(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(pid), u"--name"_s,
                                    u'^' + title + u'$'});
        search.waitForFinished();
        m_window = search.readAllStandardOutput().split('\n').value(0).toULong();
        return m_window != 0;
    }

    void activate()
    {
        QProcess::execute(u"xdotool"_s, {u"windowactivate"_s, u"--sync"_s, QString::number(m_window)});
    }

    void key(KeySym symbol, bool withControl = false)
    {
        const KeyCode control = XKeysymToKeycode(m_display, XK_Control_L);
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        if (withControl)
            XTestFakeKeyEvent(m_display, control, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        if (withControl)
            XTestFakeKeyEvent(m_display, control, False, CurrentTime);
        XFlush(m_display);
    }

    /// Asks the window to close, as its title bar's close button does.
    void close()
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = m_window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, m_window, False, NoEventMask, &event);
        XFlush(m_display);
    }

    /// The window's pixels inside `area` (window coordinates; empty: all),
    /// read through shared memory: they are read again and again while a
    /// redraw is awaited, and a copy through the X socket each time would
    /// take much of the two cores from the application measured.
    QByteArray grab(QRect area = {})
    {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m_display, m_window, &attributes))
            return {};
        if (area.isEmpty())
            area = QRect(0, 0, attributes.width, attributes.height);
        area &= QRect(0, 0, attributes.width, attributes.height);
        if (area.isEmpty() || !shareImage(attributes, area.size())
            || !XShmGetImage(m_display, m_window, m_image, area.x(), area.y(), AllPlanes))
            return {};
        return QByteArray(m_image->data, qsizetype(m_image->bytes_per_line) * m_image->height);
    }

    /// The whole window as a picture (32-bit visual).
    QImage picture()
    {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m_display, m_window, &attributes))
            return {};
        XImage *image = XGetImage(m_display, m_window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                                  AllPlanes, ZPixmap);
        if (!image)
            return {};
        QImage copy = QImage(reinterpret_cast<const uchar *>(image->data), image->width, image->height,
                             image->bytes_per_line, QImage::Format_RGB32)
                          .copy();
        XDestroyImage(image);
        return copy;
    }

    /// The window's top-left corner on the screen.
    QPoint origin()
    {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return {x, y};
    }

private:
    /// Makes the shared image grab() reads into `size`, unless it is already.
    bool shareImage(const XWindowAttributes &attributes, QSize size)
    {
        if (m_image && m_image->width == size.width() && m_image->height == size.height())
            return true;
        releaseShared();
        m_image = XShmCreateImage(m_display, attributes.visual, unsigned(attributes.depth), ZPixmap, nullptr, &m_shm,
                                  unsigned(size.width()), unsigned(size.height()));
        if (!m_image)
            return false;
        m_shm.shmid = shmget(IPC_PRIVATE, size_t(m_image->bytes_per_line) * size_t(m_image->height), IPC_CREAT | 0600);
        void *memory = m_shm.shmid < 0 ? nullptr : shmat(m_shm.shmid, nullptr, 0);
        if (memory == reinterpret_cast<void *>(-1))
            memory = nullptr;
        m_shm.shmaddr = m_image->data = static_cast<char *>(memory);
        m_shm.readOnly = False;
        m_attached = memory && XShmAttach(m_display, &m_shm);
        XSync(m_display, False);
        if (m_shm.shmid >= 0)
            shmctl(m_shm.shmid, IPC_RMID, nullptr); // gone once both sides let go
        if (!m_attached)
            releaseShared();
        return m_image;
    }

    void releaseShared()
    {
        if (!m_image)
            return;
        if (m_attached)
            XShmDetach(m_display, &m_shm);
        if (m_image->data)
            shmdt(m_image->data);
        m_image->data = nullptr;
        XDestroyImage(m_image);
        m_image = nullptr;
        m_attached = false;
    }

    Display *m_display;
    Window m_window = 0;
    XShmSegmentInfo m_shm{};
    XImage *m_image = nullptr;
    bool m_attached = false;
};

// Pixels (32-bit words) that differ between two grabs of the same size.
qsizetype differing(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return std::max(a.size(), b.size());
    const auto *x = reinterpret_cast<const quint32 *>(a.constData());
    const auto *y = reinterpret_cast<const quint32 *>(b.constData());
    qsizetype n = 0;
    for (qsizetype i = 0; i < a.size() / 4; ++i)
        n += x[i] != y[i];
    return n;
}

struct Redraw {
    double first = -1; // ms to the first change, -1: none
    double last = -1;  // ms to the last change before the window stayed still
};

// Times the changes of `area` after `act`: a change is more than a text
// caret's worth of pixels; the window counts as still after `quietMs`, and
// only once `ready` says that what was waited for is shown (a page that
// draws "No dictations yet" first and its rows seconds later is not ready).
Redraw timeRedraw(Screen &screen, const std::function<void()> &act, QRect area = {}, int quietMs = 1000,
                  const std::function<bool()> &ready = {})
{
    constexpr qsizetype caretPixels = 200;
    QByteArray previous = screen.grab(area);
    Redraw redraw;
    QElapsedTimer clock;
    clock.start();
    act();
    qint64 lastChange = 0;
    while (clock.elapsed() < 20000) {
        if (clock.elapsed() - lastChange >= quietMs && (!ready || ready()))
            break;
        QByteArray now = screen.grab(area);
        if (differing(now, previous) > caretPixels) {
            lastChange = clock.elapsed();
            redraw.last = double(clock.nsecsElapsed()) / 1e6;
            if (redraw.first < 0)
                redraw.first = redraw.last;
        }
        previous = std::move(now);
    }
    return redraw;
}

// A memory figure, with what it consists of.
void reportMemory(const QString &name, qint64 pid, double target)
{
    report(name, rssMiB(pid), u"MiB"_s, target);
    printBreakdown(pid, name);
}

// The resident memory at a step on the way to a figure: printed, not judged.
void noteMemory(const QString &step, qint64 pid)
{
    std::fprintf(stderr, "  (%s: %.1f MiB)\n", qPrintable(step), rssMiB(pid));
    printBreakdown(pid, step);
}

// Starts Quenvo and returns 30 s after the start, when the idle figures are read.
bool startAndSettle(QuenvoProcess &quenvo)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!startQuenvo(quenvo))
        return false;
    QTest::qWait(int(std::max<qint64>(0, 30000 - sinceStart.elapsed())));
    return true;
}

// Installs the model from the system's package: the first start's work.
// The settings keep their defaults (the model is warmed up at launch), as a
// user's do.
bool installModel()
{
    QuenvoProcess quenvo;
    const bool ok = startQuenvo(quenvo) && quenvo.waitForLog("Model ready: english", 120000);
    quenvo.stop();
    return ok;
}

constexpr int idleSampleSeconds = 30;

void idleScenario()
{
    std::fprintf(stderr, "Idle, a short history (36 dictations):\n");
    writeHistory(36);
    QuenvoProcess quenvo;
    if (!startAndSettle(quenvo))
        return;
    reportMemory(u"idle RSS 30 s after start"_s, quenvo.pid(), 160);
    // Averaged over half a minute: a taken shortcut is looked at again after
    // waits that double, so a shorter sample says more about where it falls
    // between two looks than about the average.
    const auto [shownAll, shownMain] = idleWakeUps(quenvo.pid(), idleSampleSeconds);
    report(u"idle wake-ups, window shown (all threads)"_s, shownAll, u"/s"_s, 1);
    report(u"idle wake-ups, window shown (main thread)"_s, shownMain, u"/s"_s, 1);
    Screen screen;
    if (screen.find(quenvo.pid(), title(AppSection::dictate)))
        screen.close();
    QTest::qWait(2000);
    const auto [closedAll, closedMain] = idleWakeUps(quenvo.pid(), idleSampleSeconds);
    report(u"idle wake-ups, window closed (all threads)"_s, closedAll, u"/s"_s, 1);
    report(u"idle wake-ups, window closed (main thread)"_s, closedMain, u"/s"_s, 1);
}

void historyScenario(int count)
{
    const QString size = QLocale(QLocale::English).toString(count);
    std::fprintf(stderr, "History of %s dictations:\n", qPrintable(size));
    writeHistory(count);
    QuenvoProcess quenvo;
    if (!startAndSettle(quenvo))
        return;
    reportMemory(u"idle RSS 30 s after start, %1 dictations"_s.arg(size), quenvo.pid(), 160);

    Screen screen;
    if (!screen.find(quenvo.pid(), title(AppSection::dictate)))
        return;
    screen.activate();
    // Still for 3 s, with the count of every entry shown: rows that arrive
    // late still count.
    AtSpiDriver app(quenvo.pid());
    const QString everyEntry = u"%1 dictations shown"_s.arg(size);
    const Redraw open = timeRedraw(screen, [&] { screen.key(XK_y, true); }, {}, 3000,
                                   [&] { return app.waitFor(u"label"_s, everyEntry, 0); });
    report(u"History page to its first screen, %1"_s.arg(size), open.last, u"ms"_s, 150);
    if (open.last > 19000)
        std::fprintf(stderr, "  the page never showed \"%s\"\n", qPrintable(everyEntry));
    const QString picture = QDir::temp().filePath(u"FootprintBench-History-%1.png"_s.arg(count));
    if (screen.picture().save(picture))
        std::fprintf(stderr, "  the first screen: %s\n", qPrintable(picture));

    if (!app.focus(u"text"_s, u"Search transcripts"_s)) {
        std::fprintf(stderr, "no search field\n");
        return;
    }
    // The list below the toolbar: the field's own caret and text stay out.
    const QRect field = app.screenRect(u"text"_s, u"Search transcripts"_s).translated(-screen.origin());
    const QRect list(0, field.bottom() + 12, 4000, 4000);
    // Digits: every keystroke changes the newest entries found ("4" finds
    // #4, #14…; "42" finds #42, #142…), and so the first screen.
    QList<double> keystrokes;
    int unseen = 0;
    for (const KeySym symbol : {XK_4, XK_2, XK_1, XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_7, XK_3,
                                XK_BackSpace, XK_BackSpace}) {
        const Redraw redraw = timeRedraw(screen, [&] { screen.key(symbol); }, list, 1000);
        if (redraw.first < 0)
            ++unseen;
        else
            keystrokes.append(redraw.first);
    }
    QStringList each;
    for (const double ms : keystrokes)
        each.append(QString::number(ms, 'f', 1));
    std::fprintf(stderr, "  keystrokes (ms): %s; without a redraw within 1 s: %d\n", qPrintable(each.join(u' ')),
                 unseen);
    report(u"search keystroke to redraw (p50), %1"_s.arg(size), median(keystrokes), u"ms"_s, 30);
}

// Speech for one dictation, played into the virtual microphone.
QString speechFile()
{
    const QString wav = home().filePath(u"speech.wav"_s);
    if (!QFile::exists(wav))
        QProcess::execute(u"flite"_s, {u"-voice"_s, u"slt"_s, u"-t"_s,
                                       u"please send me the report before the meeting tomorrow"_s, u"-o"_s, wav});
    return wav;
}

void afterUseScenario()
{
    std::fprintf(stderr, "After five dictations and every page, window closed:\n");
    writeHistory(36);
    QuenvoProcess quenvo;
    if (!startQuenvo(quenvo))
        return;
    OpenboxShortcuts::freeAltSpace();
    for (int i = 0; i < 5; ++i) {
        QProcess::execute(u"xdotool"_s, {u"key"_s, u"alt+space"_s});
        QTest::qWait(500);
        QProcess::execute(u"paplay"_s, {u"--device="_s + qEnvironmentVariable("QUENVO_TEST_MIC_SINK"), speechFile()});
        QProcess::execute(u"xdotool"_s, {u"key"_s, u"alt+space"_s});
        QTest::qWait(3000);
    }
    noteMemory(u"after five dictations"_s, quenvo.pid());
    AtSpiDriver app(quenvo.pid());
    for (AppSection section : allCases<AppSection>()) {
        app.press(u"list item"_s, title(section), 10000);
        QTest::qWait(1500);
    }
    app.press(u"list item"_s, title(AppSection::dictate), 10000);
    noteMemory(u"after every page"_s, quenvo.pid());
    Screen screen;
    if (screen.find(quenvo.pid(), title(AppSection::dictate)))
        screen.close();
    QTest::qWait(30000);
    reportMemory(u"RSS 30 s after use, window closed"_s, quenvo.pid(), 190);
    quenvo.stop();
    OpenboxShortcuts::restore();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // the accessibility driver needs an event loop
    if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK")) {
        std::fprintf(stderr, "Run on the headless desktop: scripts/desktop-session.sh %s\n", argv[0]);
        return 2;
    }
    QDir().mkpath(home().path() + u"/runtime"_s);
    QFile::setPermissions(home().path() + u"/runtime"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    prepareSettings();
    if (!installModel())
        return 1;
    if (scenarioChosen(u"idle"_s))
        idleScenario();
    if (scenarioChosen(u"history"_s)) {
        historyScenario(50'000);
        historyScenario(200'000);
    }
    if (scenarioChosen(u"after"_s))
        afterUseScenario();
    if (scenarioChosen(u"display"_s))
        displayCostScenario();
    if (scenarioChosen(u"save"_s))
        saveStallScenario();
    printTable();
    return 0;
}
