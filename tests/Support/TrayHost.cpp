// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/TrayHost.h"

#include "Support/DesktopQuery.h"
#include "Support/DiesWithTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// A panel along the top edge holding only the notification area.
const char *const panelConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="length" type="uint" value="100"/>
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
)";

/// A window's place on screen; empty when it is not shown.
QRect windowRect(const QString &id)
{
    // xwininfo reports IsViewable only for a window that is mapped together with all its
    // ancestors, so a hidden window gives the empty rectangle, as does a reply without that word.
    const QString info = DesktopQuery::output(u"xwininfo"_s, {u"-id"_s, id});
    if (!info.contains(u"IsViewable"_s))
        return {};
    // Reads one labelled line of the report: "Width" on "Width: 32" gives 32. The sign is optional
    // because a window may start left of or above the screen; a label that is not found counts as
    // 0.
    auto number = [&](const QString &label) {
        const auto match = QRegularExpression(label + uR"(:\s+(-?\d+))"_s).match(info);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    return {number(u"Absolute upper-left X"_s), number(u"Absolute upper-left Y"_s), number(u"Width"_s),
            number(u"Height"_s)};
}

// xfconfd is installed in a library directory rather than on the PATH, so the usual places are
// tried in order. The bare name is the last resort, which QProcess looks up on the PATH.
QString settingsDaemonPath()
{
    for (const QString &path : {u"/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd"_s,
                                u"/usr/lib/aarch64-linux-gnu/xfce4/xfconf/xfconfd"_s, u"/usr/lib/xfce4/xfconf/xfconfd"_s})
        if (QFile::exists(path))
            return path;
    return u"xfconfd"_s;
}

} // namespace

TrayHost::TrayHost(Kind kind)
    : m_kind(kind)
{
}

TrayHost::~TrayHost()
{
    // QProcess kills a process that is still running when it is destroyed; stopping here first
    // gives both a chance to end on SIGTERM.
    stop();
}

bool TrayHost::start()
{
    if (m_kind == Kind::xembed) {
        m_tray.start(u"trayer"_s, {u"--edge"_s, u"top"_s, u"--align"_s, u"right"_s, u"--widthtype"_s, u"request"_s,
                                   u"--height"_s, u"32"_s, u"--SetDockType"_s, u"true"_s, u"--transparent"_s,
                                   u"false"_s, u"--tint"_s, u"0x303036"_s});
        // A started process is not yet a tray, so success also needs a visible window of trayer's
        // class, for which there are ten seconds more.
        return m_tray.waitForStarted(5000) && waitUntil([this] { return panelWindow() != 0; }, 10000);
    }
    // xfconf looks for a channel's file at this path below XDG_CONFIG_HOME, so the path and the
    // file name must stay as they are.
    const QString channels = m_config.filePath(u"xfce4/xfconf/xfce-perchannel-xml"_s);
    QDir().mkpath(channels);
    QFile config(channels + u"/xfce4-panel.xml"_s);
    if (!config.open(QIODevice::WriteOnly) || config.write(panelConfig) < 0)
        return false;
    // Closing flushes the text to disk, which must happen before the settings daemon starts and
    // reads it.
    config.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Daemon and panel share this environment, so both use the private folder instead of the
    // user's own panel settings.
    env.insert(u"XDG_CONFIG_HOME"_s, m_config.path());
    m_settingsDaemon.setProcessEnvironment(env);
    dieWithTest(m_settingsDaemon);
    dieWithTest(m_tray);
    // Goes before the panel, which asks xfconf for its settings over D-Bus.
    m_settingsDaemon.start(settingsDaemonPath(), {});
    m_tray.setProcessEnvironment(env);
    m_tray.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Without this option the panel waits at startup for a window manager to appear.
    m_tray.start(u"xfce4-panel"_s, {u"--disable-wm-check"_s});
    // Ready means two things: the watcher on the session bus says that a host is registered, so
    // icons have somewhere to go, and the panel window is visible, so that it has a geometry to
    // click in.
    return m_tray.waitForStarted(5000) && waitUntil([this] {
        return DesktopQuery::output(u"dbus-send"_s, {u"--session"_s, u"--print-reply"_s, u"--dest=org.kde.StatusNotifierWatcher"_s,
                                       u"/StatusNotifierWatcher"_s, u"org.freedesktop.DBus.Properties.Get"_s,
                                       u"string:org.kde.StatusNotifierWatcher"_s,
                                       u"string:IsStatusNotifierHostRegistered"_s})
                   .contains(u"boolean true"_s)
            && panelWindow() != 0;
    }, 15000);
}

void TrayHost::stop()
{
    // The panel goes first, so it does not lose its settings daemon while still running. Processes
    // that are not running are skipped, which makes a second call, or one without start(), do
    // nothing.
    for (QProcess *process : {&m_tray, &m_settingsDaemon}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000))
            process->kill();
        // After kill() this collects the ended process; if terminate() was enough, it returns at
        // once. One process can thus hold up stop() for about four seconds.
        process->waitForFinished(1000);
    }
}

bool TrayHost::waitUntil(const std::function<bool()> &ready, int timeoutMs) const
{
    // The condition is checked before the clock, so it is evaluated at least once and returns
    // without delay if already met. The limit is looked at only between checks: a slow check can
    // overrun it.
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // Unlike a plain sleep, qWait() keeps the event loop running, so the test's own windows
        // and timers go on working between polls.
        QTest::qWait(100);
    }
    return true;
}

quint64 TrayHost::panelWindow() const
{
    const QString windowClass = m_kind == Kind::xembed ? u"trayer"_s : u"xfce4-panel"_s;
    // The largest window of the tray's class is its panel.
    quint64 best = 0;
    // Starting at 0 with a strict comparison means that hidden windows, whose rectangle is empty,
    // never win. A 1280x32 panel (40960) beats a 1x1 helper window; with none visible the result
    // stays 0.
    qint64 bestArea = 0;
    for (const QString &id : DesktopQuery::output(u"xdotool"_s, {u"search"_s, u"--class"_s, windowClass}).split(u'\n', Qt::SkipEmptyParts)) {
        const QRect rect = windowRect(id);
        if (qint64(rect.width()) * rect.height() > bestArea) {
            bestArea = qint64(rect.width()) * rect.height();
            // xdotool prints window ids in decimal, which is why no base is given here.
            best = id.toULongLong();
        }
    }
    return best;
}

QRect TrayHost::panelGeometry() const
{
    const quint64 window = panelWindow();
    return window ? windowRect(QString::number(window)) : QRect();
}

int TrayHost::embeddedIcons() const
{
    const quint64 window = panelWindow();
    if (!window)
        return 0;
    // Every icon is a window embedded somewhere below the panel; trayer
    // adds one socket window per icon around it.
    const QString tree = DesktopQuery::output(u"xwininfo"_s, {u"-tree"_s, u"-id"_s, QString::number(window)});
    // Each line of the tree describes one window, and the anchor at the line start lets it count
    // once, even when both its title and its class begin with Quenvo.
    return int(tree.count(QRegularExpression(uR"(^\s+0x[0-9a-f]+ .*"Quenvo)"_s,
                                             QRegularExpression::MultilineOption)));
}

QPoint TrayHost::iconCenter() const
{
    const QRect panel = panelGeometry();
    // These icons are drawn by the panel and have no window to look up, so the centre of a square
    // cell at the panel's left end is used: a panel at 0,0 that is 32 high gives (16, 16).
    if (m_kind == Kind::statusNotifier)
        return panel.topLeft() + QPoint(panel.height() / 2, panel.height() / 2);
    // "0x400023 "Quenvo": ("quenvo" "Quenvo")  22x30+0+0  +1257+1"
    const QString tree = DesktopQuery::output(u"xwininfo"_s, {u"-tree"_s, u"-id"_s, QString::number(panelWindow())});
    // The first offset pair is relative to the parent window and is skipped; the last is the place
    // on screen. The line above yields 22, 30, 1257 and 1, hence the centre (1257 + 11, 1 + 15) =
    // (1268, 16).
    const auto match =
        QRegularExpression(uR"re("Quenvo".*\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+))re"_s).match(tree);
    // The null point (0, 0) means that no icon was found.
    if (!match.hasMatch())
        return {};
    return {match.captured(3).toInt() + match.captured(1).toInt() / 2,
            match.captured(4).toInt() + match.captured(2).toInt() / 2};
}

QStringList TrayHost::registeredItems() const
{
    const QString reply = DesktopQuery::output(u"dbus-send"_s,
                                 {u"--session"_s, u"--print-reply"_s, u"--dest=org.kde.StatusNotifierWatcher"_s,
                                  u"/StatusNotifierWatcher"_s, u"org.freedesktop.DBus.Properties.Get"_s,
                                  u"string:org.kde.StatusNotifierWatcher"_s,
                                  u"string:RegisteredStatusNotifierItems"_s});
    QStringList items;
    // dbus-send prints each array element as the word string and a quoted value; the quotes are
    // left out of the capture. A reply without such elements gives an empty list.
    const QRegularExpression quoted(uR"re(string "([^"]+)")re"_s);
    for (auto it = quoted.globalMatch(reply); it.hasNext();)
        items << it.next().captured(1);
    return items;
}
