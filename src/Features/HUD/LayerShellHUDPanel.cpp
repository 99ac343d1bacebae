// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/LayerShellHUDPanel.h"

#include "Core/Logging/Log.h"
#include "Platform/Wayland/WaylandLayerSurface.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QScreen>

#include <linux/input-event-codes.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A scene in the program's resources. If it cannot be loaded, loadScene() logs the errors and
// leaves m_root null, which the other methods allow for.
const QUrl viewUrl(u"qrc:/qt-project.org/imports/Quenvo/Features/HUD/HUDView.qml"_s);

// About sixty frames a second while the scene moves.
constexpr int frameInterval = 16;

// Translates the kernel's button codes, which Wayland reports. Any other button becomes NoButton,
// and deliver() drops it.
Qt::MouseButton qtButton(quint32 evdev)
{
    switch (evdev) {
    case BTN_LEFT:
        return Qt::LeftButton;
    case BTN_RIGHT:
        return Qt::RightButton;
    case BTN_MIDDLE:
        return Qt::MiddleButton;
    default:
        return Qt::NoButton;
    }
}

} // namespace

// The window is built on a render control, so it is never mapped itself: grab() takes its picture
// and m_surface puts that on the desktop. Failures in here are logged and the panel is still
// constructed.
LayerShellHUDPanel::LayerShellHUDPanel(QObject *coordinator, QObject *settings,
                                       std::shared_ptr<WaylandConnection> connection, QObject *parent)
    : HUDPanel(parent)
    , m_renderControl(std::make_unique<QQuickRenderControl>())
    , m_window(std::make_unique<QQuickWindow>(m_renderControl.get()))
    , m_engine(std::make_unique<QQmlEngine>())
    , m_surface(std::make_unique<WaylandLayerSurface>(std::move(connection), u"quenvo-dictation"_s))
{
    m_window->setColor(Qt::transparent);
    loadScene(coordinator, settings);
    // Frames are painted into memory by the software renderer, which is the
    // one the process draws with where this panel is used.
    if (m_window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        Log::ui().error(u"Dictation display: the overlay layer needs Qt Quick's software renderer"_s);
    if (!m_surface->isAvailable())
        Log::ui().error(u"Dictation display: the compositor's layer shell cannot be used"_s);
    // Each start gives one frame, and requests made while the timer runs share it. At 16 ms this
    // allows at most about 62 frames a second.
    m_renderTimer.setSingleShot(true);
    m_renderTimer.setInterval(frameInterval);
    connect(&m_renderTimer, &QTimer::timeout, this, &LayerShellHUDPanel::render);
    connect(m_renderControl.get(), &QQuickRenderControl::renderRequested, this, &LayerShellHUDPanel::scheduleRender);
    // Qt tells a plain repaint from a changed scene, but both lead to the same grab here, which
    // brings the scene up to date before painting.
    connect(m_renderControl.get(), &QQuickRenderControl::sceneChanged, this, &LayerShellHUDPanel::scheduleRender);
    connect(m_surface.get(), &WaylandLayerSurface::pointerEvent, this, &LayerShellHUDPanel::deliver);
    // The compositor can close the surface by itself. Hiding it keeps isVisible() true to the
    // desktop.
    connect(m_surface.get(), &WaylandLayerSurface::closed, this, [this] { m_surface->hide(); });
}

void LayerShellHUDPanel::loadScene(QObject *coordinator, QObject *settings)
{
    QQmlComponent component(m_engine.get(), viewUrl);
    // The inputs are given at creation, so that bindings find them at their first evaluation and
    // required properties are met.
    QObject *created = component.createWithInitialProperties(
        {{u"coordinator"_s, QVariant::fromValue(coordinator)}, {u"settings"_s, QVariant::fromValue(settings)}});
    for (const QQmlError &error : component.errors())
        Log::ui().error(u"Dictation display: "_s + error.toString());
    m_root = qobject_cast<QQuickItem *>(created);
    // Null as well when the root was created but is no QQuickItem; that object has no owner yet
    // and is deleted here.
    if (!m_root) {
        delete created;
        return;
    }
    // Two parents with two roles: the QObject parent owns the item, and the parent item makes it
    // part of the drawn scene.
    m_root->setParent(m_window.get());
    m_root->setParentItem(m_window->contentItem());
    connect(m_root, &QQuickItem::implicitWidthChanged, this, &HUDPanel::fittingSizeChanged);
    connect(m_root, &QQuickItem::implicitHeightChanged, this, &HUDPanel::fittingSizeChanged);
}

// Deleting the root also takes it off the window's list of children, so the window does not delete
// it a second time.
LayerShellHUDPanel::~LayerShellHUDPanel()
{
    // The scene goes before the window and the engine it was made with.
    delete m_root;
}

QSizeF LayerShellHUDPanel::fittingSize() const
{
    return m_root ? QSizeF(m_root->implicitWidth(), m_root->implicitHeight()) : QSizeF();
}

QSizeF LayerShellHUDPanel::size() const { return m_window->size(); }

void LayerShellHUDPanel::resize(QSizeF size)
{
    // The window has whole pixels while the root keeps the exact size: 320.4 wide gives a window
    // of 320. A change that rounds to the same size ends here.
    const QSize whole = size.toSize();
    if (whole == m_window->size())
        return;
    m_window->resize(whole);
    if (m_root)
        m_root->setSize(size);
    scheduleRender();
}

void LayerShellHUDPanel::move(QPointF topLeft)
{
    // The layer surface is placed from its output's corner.
    const QPoint point = topLeft.toPoint();
    // For a screen whose corner is at 1920,0, the point 2000,900 becomes the offset 80,900. A
    // point on no screen is taken from the desktop's origin.
    QScreen *screen = QGuiApplication::screenAt(point);
    m_offset = point - (screen ? screen->geometry().topLeft() : QPoint());
    if (screen && screen != m_window->screen()) {
        m_window->setScreen(screen); // its pixel ratio is the frames'
        scheduleRender();
    }
    // While the surface is hidden only m_offset is kept, and orderFront() shows the surface there.
    if (m_surface->isShown() && m_surface->offset() != m_offset) {
        m_surface->move(m_offset);
        logPlace();
    }
}

void LayerShellHUDPanel::logPlace() const
{
    Log::ui().info([&] {
        QStringList buttons;
        for (const QRect &rect : m_inputRegion)
            buttons.append(u"%1,%2 %3x%4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()));
        return u"Dictation display on the overlay layer at %1,%2 of its output, %3x%4; buttons at %5"_s
            .arg(m_offset.x())
            .arg(m_offset.y())
            .arg(m_window->width())
            .arg(m_window->height())
            .arg(buttons.join(u"; "_s));
    });
}

bool LayerShellHUDPanel::isVisible() const { return m_surface->isShown(); }

void LayerShellHUDPanel::orderFront()
{
    // The frame grabbed next already holds whatever a waiting render would have drawn.
    m_renderTimer.stop();
    const QImage frame = grab();
    // Read after the grab, which lays the scene out, so the region matches the buttons as they
    // were painted.
    m_inputRegion = buttonsRegion();
    m_surface->show(frame, m_offset, m_inputRegion);
    logPlace();
}

void LayerShellHUDPanel::orderOut()
{
    m_renderTimer.stop();
    m_surface->hide();
    // Left set, the button would still count as held in the next motion event after the panel is
    // shown again.
    if (m_buttons) {
        // A press the surface took with it must not stay down in the scene.
        m_buttons = Qt::NoButton;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_window.get(), &leave);
    }
}

void LayerShellHUDPanel::setAlpha(double alpha)
{
    // The opacity is applied to the scene, not to the surface, so a change becomes visible with
    // the next frame, which the scene's own change signal schedules.
    m_alpha = alpha;
    if (m_root)
        m_root->setOpacity(alpha);
}

void LayerShellHUDPanel::scheduleRender()
{
    // A running timer is not started again: an animation that changes the scene more often than
    // every 16 ms would otherwise put its frame off for ever. Nothing is scheduled while hidden,
    // as orderFront() takes a fresh frame.
    if (m_surface->isShown() && !m_renderTimer.isActive())
        m_renderTimer.start();
}

void LayerShellHUDPanel::render()
{
    // The timer can still fire after the compositor closed the surface, because that handler hides
    // it without stopping the timer.
    if (!m_surface->isShown())
        return;
    m_surface->present(grab());
    const QRegion region = buttonsRegion();
    // Buttons can move, resize or disappear between frames. The region is sent only when it
    // differs from the last one.
    if (region != m_inputRegion) {
        m_inputRegion = region;
        m_surface->setInputRegion(region);
    }
}

QImage LayerShellHUDPanel::grab()
{
    QImage frame = m_window->grabWindow();
    // A surface's buffer scale is a whole number: a fractional ratio (Qt's
    // own scale factor) is drawn at the next one up.
    const qreal ratio = frame.devicePixelRatio();
    // At a ratio of 1.25, a 400x100 window is grabbed as 500x125 pixels and scaled to 800x200 with
    // a ratio of 2, so its logical size stays the same.
    if (ratio != std::ceil(ratio)) {
        const QSize logical = frame.deviceIndependentSize().toSize();
        frame = frame.scaled(logical * int(std::ceil(ratio)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        frame.setDevicePixelRatio(std::ceil(ratio));
    }
    return frame;
}

QRegion LayerShellHUDPanel::buttonsRegion() const
{
    // Only the buttons take the pointer: a click anywhere else on the card
    // reaches the window below.
    QRegion region;
    if (!m_root)
        return region;
    // Searches the whole object tree under the root and knows buttons by their class name.
    // isVisible() is also false when a parent item is hidden. Mapping to the scene takes in a
    // button's scale, and toAlignedRect() rounds outwards, so no edge pixel of a button is lost.
    for (const QQuickItem *item : m_root->findChildren<QQuickItem *>()) {
        if (item->isVisible() && item->inherits("QQuickAbstractButton"))
            region += item->mapRectToScene(item->boundingRect()).toAlignedRect();
    }
    return region;
}

// Turns the surface's pointer events into Qt events for the window, which gets none from the
// platform. The surface shows the window from its corner, so surface positions serve as scene
// positions.
void LayerShellHUDPanel::deliver(const WaylandConnection::PointerEvent &event)
{
    using Kind = WaylandConnection::PointerEvent::Kind;
    if (event.kind == Kind::leave) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_window.get(), &leave);
        return;
    }
    // Only these two kinds update the position; a press or release happens at the last one stored.
    if (event.kind == Kind::enter || event.kind == Kind::motion)
        m_pointer = QPointF(event.x, event.y);
    const QPointF global = m_pointer + QPointF(m_offset);
    if (event.kind == Kind::press || event.kind == Kind::release) {
        const Qt::MouseButton button = qtButton(event.button);
        if (button == Qt::NoButton)
            return;
        const bool press = event.kind == Kind::press;
        // Updated before the event is built, as Qt expects the pressed button among the held ones
        // on a press and no longer there on a release.
        m_buttons.setFlag(button, press);
        QMouseEvent mouse(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, m_pointer, m_pointer, global,
                          button, m_buttons, QGuiApplication::keyboardModifiers());
        QCoreApplication::sendEvent(m_window.get(), &mouse);
        return;
    }
    // An enter is sent as a move too, so a button under the pointer is hovered at once, before the
    // pointer moves.
    QMouseEvent move(QEvent::MouseMove, m_pointer, m_pointer, global, Qt::NoButton, m_buttons,
                     QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(m_window.get(), &move);
}
