// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Runtime/Clock.h"

#include <QObject>

#include <functional>

class AppCoordinator;
class HUDFade;
class HUDPanel;
class HUDScreens;
class SettingsStore;

/// Owns the floating display for the life of the process: fades its panel
/// in and out as the coordinator's `isHUDVisible` says, sizes it to its
/// content and places it by the `hudPosition` setting. Writes nothing back.
///
/// Changes are picked up on the next turn of the clock, reading the values
/// current then, so a burst of changes acts once on the latest state.
/// Main thread only.
class HUDController : public QObject
{
    Q_OBJECT
public:
    /// Length of the fade-in and of the fade-out.
    static constexpr Clock::Duration fadeDuration{220};

    /// Whether animations are to be left out; asked at every show and hide.
    using ReduceMotion = std::function<bool()>;

    /// Follows `coordinator` and `settings`, drives `panel`, places it on
    /// `screens`; all must outlive the controller. Shows nothing yet.
    HUDController(AppCoordinator &coordinator, SettingsStore &settings, HUDPanel &panel, const HUDScreens &screens,
                  Clock &clock, ReduceMotion reduceMotion, QObject *parent = nullptr);
    ~HUDController() override;

    /// True from a show until the next hide.
    bool isShown() const { return m_isShown; }
    /// Generation of shows and animated hides; a fade-out's completion acts
    /// only while it is still the one it captured.
    quint64 hideToken() const { return m_hideToken; }

private:
    void scheduleFollow();
    void follow();
    void show();
    void hide();
    void fitToContent();
    void position();
    void fadeOutFinished(quint64 token);

    AppCoordinator &m_coordinator;
    SettingsStore &m_settings;
    HUDPanel &m_panel;
    const HUDScreens &m_screens;
    Clock &m_clock;
    ReduceMotion m_reduceMotion;
    HUDFade *m_fade;
    ClockTimer m_pendingFollow;
    bool m_isShown = false;
    quint64 m_hideToken = 0;
};
