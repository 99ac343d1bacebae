// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/MenuBar/TrayPanel.h"

#include "Core/Logging/Log.h"
#include "Features/MenuBar/TrayPanelPlacement.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

/// A click on the icon that arrives this soon after the panel lost the
/// focus is the click that took it away.
constexpr qint64 reopenGuardMs = 300;

} // namespace

// Builds the panel's window once and afterwards only shows and hides it, so the QML view keeps its
// state between openings. Losing the focus closes the window and starts a timer that toggle()
// consults before opening again.
TrayPanel::TrayPanel(QQmlEngine &engine, QObject *parent)
    : QObject(parent)
    , m_view(std::make_unique<QQuickView>(&engine, nullptr))
{
    m_view->setTitle(tr("Quenvo"));
    m_view->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_view->setResizeMode(QQuickView::SizeViewToRootObject);
    m_view->setColor(Qt::transparent);
    m_view->setSource(QUrl(u"qrc:/qt-project.org/imports/Quenvo/Features/MenuBar/TrayPanelView.qml"_s));
    if (m_view->status() == QQuickView::Error)
        Log::ui().error(u"The tray panel could not be built"_s);
    connect(m_view.get(), &QWindow::activeChanged, this, [this] {
        // The visibility test leaves out a window that toggle() has already hidden, so that
        // closing doesn't start the guard timer.
        if (!m_view->isActive() && m_view->isVisible()) {
            m_sinceFocusLoss.start();
            close();
        }
    });
}

// Defined here, where QQuickView is a complete type for the unique_ptr.
TrayPanel::~TrayPanel() = default;

bool TrayPanel::isVisible() const
{
    return m_view->isVisible();
}

void TrayPanel::toggle(const QRect &icon, const QPoint &pointer)
{
    if (isVisible()) {
        close();
        return;
    }
    // The timer is invalid until the first focus loss. A click 120 ms after one is ignored, a
    // click after 500 ms opens the panel.
    if (m_sinceFocusLoss.isValid() && m_sinceFocusLoss.elapsed() < reopenGuardMs)
        return;
    open(icon, pointer);
}

void TrayPanel::open(const QRect &icon, const QPoint &pointer)
{
    const QPoint anchor = icon.isValid() ? icon.center() : pointer;
    QScreen *screen = QGuiApplication::screenAt(anchor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Before the first show the window may have no size yet; the root object's initial size then
    // lets the panel be placed correctly.
    const QSize size = m_view->size().isEmpty() ? m_view->initialSize() : m_view->size();
    m_view->setPosition(TrayPanelPlacement::topLeft(icon, pointer, size, screen->availableGeometry()));
    m_view->show();
    m_view->raise();
    m_view->requestActivate();
}

void TrayPanel::close()
{
    m_view->hide();
}
