// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/OverlayDesktop.h"

/// The floating display on a compositor with a layer shell: it is drawn
/// off-screen into a surface of the overlay layer (see layerShell()), so the
/// window hints have nothing to do; such a surface is always blended with
/// what lies below, and the focused window's frame cannot be asked.
class LayerShellOverlayDesktop : public OverlayDesktop
{
public:
    explicit LayerShellOverlayDesktop(std::shared_ptr<WaylandConnection> connection)
        : m_connection(std::move(connection))
    {
    }

    void prepare(QWindow &) override {}
    void setInputRegion(QWindow &, const QRegion &) override {}
    bool compositing() const override { return true; }
    std::optional<QRect> focusedWindowFrame() const override { return std::nullopt; }
    std::shared_ptr<WaylandConnection> layerShell() const override { return m_connection; }

private:
    std::shared_ptr<WaylandConnection> m_connection;
};
