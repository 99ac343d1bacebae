// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QQmlEngine;
class QQuickWindow;

/// The first-run window, made on request from the application's QML engine.
/// Each opening after a close builds it afresh, so the flow starts at its
/// first page; an open window is only brought forward. Closing it (by the
/// flow's end or the window's own close button) destroys it. Main thread only.
class OnboardingWindow : public QObject
{
    Q_OBJECT
public:
    /// `engine` must outlive the window.
    explicit OnboardingWindow(QQmlEngine &engine, QObject *parent = nullptr);
    ~OnboardingWindow() override;

    /// Shows the window (building it when none is open) and brings it forward.
    void open();
    /// Closes and destroys the window when one is open.
    void dismiss();

Q_SIGNALS:
    /// The window went away: the flow finished or the user closed it.
    void closed();

private:
    QQmlEngine &m_engine;
    QPointer<QQuickWindow> m_window;
};
