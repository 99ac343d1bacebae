// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/RenderingBackend.h"

#include "Core/Logging/Log.h"
#include "Platform/Desktop/DesktopLayer.h"
#include "Platform/X11/X11DirectRendering.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

bool RenderingBackend::openGLIsEmulated()
{
    // Without direct rendering there is no driver to find; a trial context
    // would only load the emulator, which stays mapped for the process's life
    // (some 50 MB resident).
    if (X11DirectRendering::offered() == false)
        return true;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return true;
    const QByteArray renderer(reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER)));
    context.doneCurrent();
    for (const char *software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (renderer.contains(software))
            return true;
    }
    return false;
}

void RenderingBackend::chooseForThisMachine()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return;
    // The display on a layer-shell surface is drawn off-screen into shared
    // memory, which the software renderer paints straight into; Qt Quick
    // draws every scene of a process with one renderer.
    if (DesktopLayer::instance().choice().overlay() == DesktopBackendChoice::Overlay::layerShell) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::ui().info(u"The floating display is a layer-shell surface: drawing with the software renderer"_s);
        return;
    }
    if (!openGLIsEmulated())
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    Log::ui().info(u"OpenGL is emulated on the processor: drawing with the software renderer"_s);
}
