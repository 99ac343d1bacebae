// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

class QQmlEngine;
class QQuickWindow;

/// Gives back what a window's pages held once they are gone: soon after the
/// window is hidden (its page is unloaded then) and a moment after the page
/// changed, the window's graphics resources, the engine's unused compiled
/// components and garbage, and the heap's free pages go back to the system.
class HiddenWindowRelief : public QObject
{
    Q_OBJECT

public:
    HiddenWindowRelief(QQuickWindow &window, QQmlEngine &engine, QObject *parent = nullptr);

    /// Releases now (also what the timer and the hiding call).
    void relieve();
    /// Releases once the window has stayed on one page for a moment.
    void schedule();

    /// How long after a page change the release waits.
    static constexpr std::chrono::seconds settleDelay{3};
    /// How long after hiding: the unloaded page's objects are deleted by then,
    /// and an idle application is asleep well before anyone counts.
    static constexpr std::chrono::milliseconds hiddenDelay{400};

private:
    void dropDeletedNodes();

    QQuickWindow &m_window;
    QQmlEngine &m_engine;
    QTimer m_settle;
};
