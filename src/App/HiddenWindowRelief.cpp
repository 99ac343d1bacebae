// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/HiddenWindowRelief.h"

#include "Core/Support/FreedMemory.h"

#include <QQmlEngine>
#include <QQuickWindow>

HiddenWindowRelief::HiddenWindowRelief(QQuickWindow &window, QQmlEngine &engine, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_engine(engine)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleDelay);
    connect(&m_settle, &QTimer::timeout, this, &HiddenWindowRelief::relieve);
    connect(&window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            schedule(); // after the unloaded page's objects were deleted
    });
}

void HiddenWindowRelief::relieve()
{
    m_settle.stop();
    if (!m_window.isVisible())
        m_window.releaseResources();
    m_engine.collectGarbage();
    m_engine.trimComponentCache();
    FreedMemory::giveBack();
}

void HiddenWindowRelief::schedule()
{
    m_settle.start();
}
