// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/MenuBar/TrayIcon.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Logging/Log.h"
#include "Core/Settings/SettingsStore.h"
#include "DesignSystem/Symbols.h"
#include "Features/MenuBar/TrayIconLook.h"
#include "Features/MenuBar/TrayPanelViewModel.h"

#include <QCursor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>

#include <cmath>

using namespace Qt::StringLiterals;

// Keeps a system tray icon in step with the dictation status, the user's settings and the presence
// of a tray. follow() decides whether the icon should exist, and insert() and remove() create and
// destroy it. refresh() handles a change of status by updating the tooltip and starting or
// stopping the pulse, then drawFrame() sets the picture. While pulsing, a timer calls drawFrame()
// directly. A newly appeared tray host leads to reinsert() after a short delay.
TrayIcon::TrayIcon(AppCoordinator &coordinator, SettingsStore &settings, TrayHostMonitor &hosts, QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_settings(settings)
    , m_hosts(hosts)
{
    // 1200 ms over 12 frames gives a tick every 100 ms.
    m_pulse.setInterval(TrayIconLook::pulsePeriodMs / TrayIconLook::pulseFrames);
    connect(&m_pulse, &QTimer::timeout, this, &TrayIcon::drawFrame);
    for (auto signal : {&AppCoordinator::statusChanged, &AppCoordinator::isWarmingUpChanged,
                        &AppCoordinator::selectedModelDownloadProgressChanged})
        connect(&coordinator, signal, this, &TrayIcon::refresh);
    connect(&settings, &SettingsStore::menuBarIconAnimatesChanged, this, &TrayIcon::refresh);
    connect(&settings, &SettingsStore::showMenuBarExtraChanged, this, &TrayIcon::follow);
    m_reinsert.setSingleShot(true);
    m_reinsert.setInterval(250);
    connect(&m_reinsert, &QTimer::timeout, this, &TrayIcon::reinsert);
    // start() on a running timer begins the 250 ms again, so several announcements in quick
    // succession end in one reinsert(). QTimer::start has overloads; the one without arguments
    // keeps the interval set above.
    connect(&hosts, &TrayHostMonitor::hostAppeared, &m_reinsert, qOverload<>(&QTimer::start));
    follow();
}

// Defined here because the header only forward-declares QSystemTrayIcon, and the unique_ptr needs
// the complete type to delete it.
TrayIcon::~TrayIcon() = default;

QString TrayIcon::symbol() const
{
    return TrayIconLook::symbol(m_coordinator.status());
}

QIcon TrayIcon::render(const QString &symbol, double opacity)
{
    QIcon icon;
    QFont font(Symbols::fontFamily());
    // Draws a separate pixmap per size, so a tray can take a sharp one instead of scaling.
    for (int size : {16, 22, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(opacity);
        font.setPixelSize(size);
        QPainterPath glyph;
        glyph.addText(0, 0, font, Symbols::glyph(symbol));
        // Centre the glyph's ink; trays draw on light and dark panels alike,
        // so a light glyph carries a dark rim.
        glyph.translate(QRectF(0, 0, size, size).center() - glyph.boundingRect().center());
        // The stroke is centred on the outline and drawn first, so the fill hides its inner half
        // and the rim doesn't thin the glyph. The pen is 1 px wide at size 16 and 3 px at size 48.
        painter.strokePath(glyph, QPen(QColor(0, 0, 0, 150), std::max(1.0, size / 16.0)));
        painter.fillPath(glyph, QColor(0xF4, 0xF4, 0xF7));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void TrayIcon::follow()
{
    // Both branches do nothing when the icon is already in the wanted state, so repeated calls are
    // harmless.
    if (m_settings.showMenuBarExtra())
        insert();
    else
        remove();
}

void TrayIcon::reinsert()
{
    // The toolkit picks the kind of tray when an icon is made: an icon made
    // for no tray, or for a tray that went away, is made again.
    if (!m_settings.showMenuBarExtra())
        return;
    // insert() returns early while an icon exists, so the old one has to go first. Listeners then
    // get insertedChanged twice, once for leaving and once for entering.
    remove();
    insert();
}

void TrayIcon::insert()
{
    if (m_icon)
        return;
    const TrayHostMonitor::Host host = m_hosts.host();
    if (host == TrayHostMonitor::Host::none) {
        // The flag limits the notice to once per absence of a tray; it is cleared below as soon as
        // a host is found.
        if (!m_toldNoTray)
            Log::ui().notice(u"The desktop has no tray (neither a StatusNotifierItem host nor an XEmbed "
                             "notification area): the tray icon appears when one starts"_s);
        m_toldNoTray = true;
        return;
    }
    m_toldNoTray = false;
    m_icon = std::make_unique<QSystemTrayIcon>();
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Double and middle clicks are ignored.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context)
            Q_EMIT activated(m_icon->geometry(), QCursor::pos());
    });
    // Runs after m_icon is set, because refresh() neither starts the timer nor draws without it,
    // and before show(), so that the icon appears with its picture and tooltip.
    refresh();
    m_icon->show();
    Log::ui().info(host == TrayHostMonitor::Host::statusNotifier ? u"Tray icon shown in the StatusNotifierItem tray"_s
                                                                 : u"Tray icon shown in the XEmbed tray"_s);
    Q_EMIT insertedChanged();
}

void TrayIcon::remove()
{
    if (!m_icon)
        return;
    // Without an icon there is nothing to redraw; the refresh() in insert() starts the pulse again
    // if it is still due.
    m_pulse.stop();
    m_icon.reset();
    Q_EMIT insertedChanged();
}

void TrayIcon::refresh()
{
    const bool pulses = TrayIconLook::pulses(m_coordinator.status(), m_settings.menuBarIconAnimates());
    // An already running pulse is left alone. Restarting the clock on other changes, such as
    // warm-up, would make the icon jump back to full opacity.
    if (pulses && !m_pulse.isActive()) {
        m_pulseClock.start();
        if (m_icon)
            m_pulse.start();
    } else if (!pulses) {
        m_pulse.stop();
    }
    if (!m_icon)
        return;
    const QString status = TrayPanelViewModel::statusTextFor(
        m_coordinator.status(), m_coordinator.selectedModelDownloadProgress(), m_coordinator.isWarmingUp());
    m_icon->setToolTip(u"Quenvo — "_s + status);
    drawFrame();
}

void TrayIcon::drawFrame()
{
    if (!m_icon)
        return;
    const QString name = symbol();
    // Frames are quantised so that a pulse reuses a dozen drawings.
    int frame = 0;
    if (m_pulse.isActive())
        frame = int(m_pulseClock.elapsed() / m_pulse.interval()) % TrayIconLook::pulseFrames;
    // Frame 0 has full opacity and also serves as the still picture, so a pulsing and a still icon
    // share that cache entry.
    const QString key = name + u'/' + QString::number(frame);
    auto cached = m_frames.constFind(key);
    if (cached == m_frames.cend())
        cached = m_frames.insert(key, render(name, TrayIconLook::pulseOpacity(qint64(frame) * m_pulse.interval())));
    m_icon->setIcon(*cached);
}
