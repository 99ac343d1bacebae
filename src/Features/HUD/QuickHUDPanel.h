// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/HUD/HUDPanel.h"

#include <QPointer>

#include <memory>

class OverlayDesktop;
class QQuickItem;
class QQuickView;

/// The floating display's real window: a frameless, always-on-top tool
/// window that never takes the focus, showing HUDView.qml. Only the card
/// takes clicks: its transparent margin (where the shadows fall) lets them
/// through to the windows below. Without a compositing manager the window
/// is cut to the card's rounded shape, since its margin would show black.
class QuickHUDPanel : public HUDPanel
{
    Q_OBJECT
public:
    /// The view's margin around the card.
    static constexpr int cardMargin = 34;
    /// The card's corner radius.
    static constexpr int cardRadius = 24;

    /// Shows `coordinator`'s state with `settings`, both handed to the view;
    /// `desktop` must outlive the panel.
    QuickHUDPanel(QObject *coordinator, QObject *settings, OverlayDesktop &desktop, QObject *parent = nullptr);
    ~QuickHUDPanel() override;

    QSizeF fittingSize() const override;
    QSizeF size() const override;
    void resize(QSizeF size) override;
    void move(QPointF topLeft) override;
    bool isVisible() const override;
    void orderFront() override;
    void orderOut() override;
    double alpha() const override { return m_alpha; }
    void setAlpha(double alpha) override;

    /// The window, for screenshots and tests.
    QQuickView *view() const { return m_view.get(); }

private:
    void applyShape();

    OverlayDesktop &m_desktop;
    std::unique_ptr<QQuickView> m_view;
    QPointer<QQuickItem> m_root;
    double m_alpha = 1;
};
