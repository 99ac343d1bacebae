// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

/// Whether the X server the application draws on lets a graphics driver
/// render directly: it must offer DRI3 or DRI2. A server offering neither
/// (Xvfb, most remote displays) leaves OpenGL emulated on the processor.
/// Asking the server loads no OpenGL driver.
class X11DirectRendering
{
public:
    /// Nothing when the application does not draw on an X server.
    static std::optional<bool> offered();
};
