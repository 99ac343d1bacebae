// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/OverlayDesktop.h"

#include <QList>

/// Test stand-in: records what the overlay asked for; answers as set.
class FakeOverlayDesktop : public OverlayDesktop
{
public:
    void prepare(QWindow &) override { ++prepared; }
    void setInputRegion(QWindow &, const QRegion &region) override { inputRegions.append(region); }
    bool compositing() const override { return composited; }
    std::optional<QRect> focusedWindowFrame() const override { return focused; }

    int prepared = 0;
    QList<QRegion> inputRegions;
    bool composited = true;
    std::optional<QRect> focused;
};
