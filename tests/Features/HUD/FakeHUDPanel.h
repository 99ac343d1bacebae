// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/HUD/HUDPanel.h"
#include "Features/HUD/HUDScreens.h"

#include <QStringList>

/// A panel that records what the controller does to it.
class FakeHUDPanel : public HUDPanel
{
public:
    // Kept apart from size(), so a test can tell whether the controller really resized the panel
    // to fit its content.
    QSizeF fittingSize() const override { return fitting; }
    QSizeF size() const override { return currentSize; }
    void resize(QSizeF size) override { currentSize = size; }
    void move(QPointF topLeft) override
    {
        origin = topLeft;
        // Counted because the origin alone can't show a second move to the same place.
        ++moves;
    }
    bool isVisible() const override { return visible; }
    void orderFront() override
    {
        visible = true;
        calls << QStringLiteral("front");
    }
    void orderOut() override
    {
        visible = false;
        calls << QStringLiteral("out");
    }
    double alpha() const override { return currentAlpha; }
    // Not added to calls, which therefore lists only the changes of visibility, in order.
    void setAlpha(double alpha) override { currentAlpha = alpha; }

    /// The content grows to `size`.
    void grow(QSizeF size)
    {
        // Set before the signal, so that a directly connected slot already reads the new size.
        fitting = size;
        Q_EMIT fittingSizeChanged();
    }

    // Differs from currentSize on purpose: a fit shows up as 384 by 120 becoming 448 by 160.
    QSizeF fitting{448, 160};
    QSizeF currentSize{384, 120};
    QPointF origin;
    int moves = 0;
    bool visible = false;
    double currentAlpha = 1;
    QStringList calls;
};

/// Screens, focus and pointer as a test sets them.
class FakeHUDScreens : public HUDScreens
{
public:
    QList<Screen> screens() const override { return list; }
    std::optional<int> mainScreen() const override { return main; }
    QPointF pointer() const override { return pointerAt; }

    QList<Screen> list;
    // An index into list, empty until a test sets it.
    std::optional<int> main;
    QPointF pointerAt;
};
