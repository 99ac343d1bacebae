// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/HUDController.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Logging/Log.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/HUD/HUDFade.h"
#include "Features/HUD/HUDPanel.h"
#include "Features/HUD/HUDPlacement.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// A content or window size at or under this, in either direction, is not real yet.
constexpr double minimumSide = 1;

// Both sides must be strictly larger: 1 by 40 is rejected, and so is a default QSizeF, whose sides
// are -1.
bool isReal(QSizeF size) { return size.width() > minimumSide && size.height() > minimumSide; }
} // namespace

HUDController::HUDController(AppCoordinator &coordinator, SettingsStore &settings, HUDPanel &panel,
                             const HUDScreens &screens, Clock &clock, ReduceMotion reduceMotion, QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_settings(settings)
    , m_panel(panel)
    , m_screens(screens)
    , m_clock(clock)
    , m_reduceMotion(std::move(reduceMotion))
    , m_fade(new HUDFade(clock, this))
{
    // Starts transparent, so that the first fade-in runs from 0.
    m_panel.setAlpha(0);
    connect(&coordinator, &AppCoordinator::isHUDVisibleChanged, this, &HUDController::scheduleFollow);
    connect(&settings, &SettingsStore::hudPositionChanged, this, &HUDController::scheduleFollow);
    connect(&panel, &HUDPanel::fittingSizeChanged, this, [this] {
        // A second line of text grows the card: keep it whole and in place.
        if (m_isShown) {
            fitToContent();
            position();
        }
    });
}

HUDController::~HUDController() = default;

void HUDController::scheduleFollow()
{
    // Later changes join the pending turn; follow() reads the state only when it runs, so nothing
    // is lost.
    if (m_pendingFollow.isActive())
        return;
    m_pendingFollow = m_clock.singleShot(Clock::Duration::zero(), this, [this] { follow(); });
}

void HUDController::follow()
{
    if (m_coordinator.isHUDVisible())
        show();
    else
        hide();
}

void HUDController::show()
{
    ++m_hideToken; // a fade-out under way no longer orders the panel out
    // The size must be settled before position(), which computes the origin from it.
    fitToContent();
    position();
    // During a fade-out the panel is still visible and need not be ordered in again.
    if (!m_panel.isVisible())
        m_panel.orderFront();
    // A moved position setting also arrives here while shown; refitting and placing is then all
    // there is to do.
    if (m_isShown)
        return;
    m_isShown = true;
    Log::ui().info(u"Dictation display shown"_s);
    if (m_reduceMotion()) {
        // Without the stop, the next step of a running fade would overwrite the alpha set below.
        m_fade->stop();
        m_panel.setAlpha(1);
        return;
    }
    // Starts from the current alpha: a fade-out interrupted at 0.4 turns back from 0.4 without a
    // jump.
    m_fade->start(m_panel.alpha(), 1, fadeDuration, [this](double a) { m_panel.setAlpha(a); }, {});
}

void HUDController::hide()
{
    // Reached when a change arrives while already hidden, even in mid fade-out; the fade is then
    // cut short and the panel goes out at once.
    if (!m_isShown) {
        m_fade->stop();
        m_panel.setAlpha(0);
        if (m_panel.isVisible())
            m_panel.orderOut();
        return;
    }
    m_isShown = false;
    Log::ui().info(u"Dictation display hidden"_s);
    if (m_reduceMotion()) {
        m_fade->stop();
        m_panel.setAlpha(0);
        m_panel.orderOut();
        return;
    }
    // A later show() raises the counter, so this token no longer matches in fadeOutFinished().
    const quint64 token = ++m_hideToken;
    m_fade->start(m_panel.alpha(), 0, fadeDuration, [this](double a) { m_panel.setAlpha(a); },
                  [self = QPointer(this), token] {
                      if (self)
                          self->fadeOutFinished(token);
                  });
}

void HUDController::fadeOutFinished(quint64 token)
{
    // The second test covers a display that became visible again before follow() has run: the
    // panel then stays for show() to reuse.
    if (token == m_hideToken && !m_coordinator.isHUDVisible())
        m_panel.orderOut();
}

void HUDController::fitToContent()
{
    const QSizeF fitting = m_panel.fittingSize();
    // A size that is not real yet leaves the panel at its last one.
    if (isReal(fitting))
        m_panel.resize(fitting);
}

void HUDController::position()
{
    const QSizeF size = m_panel.size();
    // Nothing is moved until the size is real; a later fittingSizeChanged tries again while shown.
    if (!isReal(size))
        return;
    const HUDPosition where = m_settings.hudPosition();
    const HUDScreens::Screen screen = HUDPlacement::screenFor(where, m_screens);
    m_panel.move(HUDPlacement::origin(where, size, screen.visibleFrame, m_screens.pointer()));
}
