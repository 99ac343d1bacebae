// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/HiddenWindowRelief.h"

#include "Core/Support/FreedMemory.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

HiddenWindowRelief::HiddenWindowRelief(QQuickWindow &window, QQmlEngine &engine, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_engine(engine)
{
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, &HiddenWindowRelief::relieve);
    connect(&window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            m_settle.start(hiddenDelay); // after the unloaded page's objects were deleted
    });
}

void HiddenWindowRelief::relieve()
{
    m_settle.stop();
    if (!m_window.isVisible()) {
        dropDeletedNodes();
        m_window.releaseResources();
    }
    m_engine.collectGarbage();
    m_engine.trimComponentCache();
    FreedMemory::giveBack();
}

void HiddenWindowRelief::schedule()
{
    m_settle.start(settleDelay);
}

// The scene graph deletes the nodes of deleted items (with the pictures of
// painted ones) when it next synchronises a frame, which a hidden window
// never does; the software renderer's release leaves them too. A grab
// synchronises once without showing anything.
void HiddenWindowRelief::dropDeletedNodes()
{
    if (m_window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        m_window.grabWindow();
}
