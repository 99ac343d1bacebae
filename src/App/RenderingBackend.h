// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Chooses how Qt Quick draws the application's windows. Where OpenGL is
/// only emulated on the processor (Mesa's llvmpipe or softpipe, as on
/// machines and virtual desktops without a graphics driver), every frame of
/// an animated window costs a good share of a core; Qt Quick's own software
/// renderer repaints only what changed and costs a fraction of that. Where
/// a graphics driver draws, Qt's default stays.
class RenderingBackend
{
public:
    /// Picks the backend; call after the application object exists and
    /// before the first window. An explicit QT_QUICK_BACKEND is left alone.
    static void chooseForThisMachine();
    /// Whether OpenGL is missing or only emulated on the processor.
    static bool openGLIsEmulated();
};
