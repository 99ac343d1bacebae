// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/FocusRingTracker.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>

namespace {

/// The corner radius a control draws with: its background's (or that of
/// the first rounded shape inside it), else its own.
qreal cornerRadiusOf(const QQuickItem *item)
{
    // Read by name, so a control of any type will do; without such a property the pointer is null
    // and the item's own radius is used.
    if (const auto *background = item->property("background").value<QQuickItem *>()) {
        const QVariant radius = background->property("radius");
        // A radius the background declares wins even when it is 0; its children are searched only
        // when it has no such property.
        if (radius.isValid())
            return radius.toReal();
        for (const QQuickItem *shape : background->childItems())
            if (const qreal inner = shape->property("radius").toReal(); inner > 0)
                return inner;
    }
    // A missing property converts to 0, which gives square corners.
    return item->property("radius").toReal();
}

bool movesFocus(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

bool isFlickable(const QQuickItem *item)
{
    // Matching by class name avoids Qt's private headers and also accepts subclasses such as
    // ListView.
    return item->inherits("QQuickFlickable");
}

/// The scroll position that brings `top`…`bottom` (content coordinates) into
/// a view `viewHeight` tall now at `position`, moving as little as it can.
qreal positionShowing(qreal top, qreal bottom, qreal position, qreal viewHeight)
{
    // For a view 100 tall at 50, an item at 20 to 40 gives 20, one at 160 to 180 gives 80, and one
    // at 60 to 90 leaves 50.
    if (top < position)
        return top;
    // An item taller than the view lines up by its top: 60 to 200 in a view 100 tall at 50 gives
    // 60, not 100.
    if (bottom > position + viewHeight)
        return std::min(top, bottom - viewHeight);
    return position;
}

} // namespace

FocusRingTracker::FocusRingTracker(QQuickItem *parent)
    : QQuickItem(parent)
{
}

// Carries the watching along with the item: the window is null when the item leaves its scene, and
// watch() then only lets go of the old one.
void FocusRingTracker::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        watch(value.window);
    QQuickItem::itemChange(change, value);
}

void FocusRingTracker::watch(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window) {
        // The event filter and the signal connections are separate hooks; if either stayed, the
        // old window would go on changing this tracker's state.
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (!m_window)
        return;
    m_window->installEventFilter(this);
    connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &FocusRingTracker::focusMoved);
    // Once a frame: the item moves with scrolling, layout and animation.
    connect(m_window, &QQuickWindow::afterAnimating, this, &FocusRingTracker::refresh);
    // An item may have the focus already, and no signal would announce it.
    focusMoved();
}

// Only notes the kind of input and passes the event on. A filter runs before the window handles
// the event, so focusMoved() already sees the flags of the key or click that caused it.
bool FocusRingTracker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Any key ends the pointer state, but only a focus key turns the ring on: a letter typed
        // after a click shows no ring, and one typed after Tab keeps it.
        m_pointer = false;
        if (movesFocus(static_cast<QKeyEvent *>(event)->key()))
            m_keyboard = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
        m_pointer = true;
        m_keyboard = false;
        // Hides the ring at once, even when the click leaves the focus where it was.
        refresh();
        break;
    default:
        break;
    }
    return QQuickItem::eventFilter(watched, event);
}

void FocusRingTracker::focusMoved()
{
    m_focused = m_window ? m_window->activeFocusItem() : nullptr;
    // A click shows what it clicked; the keyboard and screen readers need
    // the page to bring the new focus into view.
    if (m_focused && ringable(m_focused) && !m_pointer)
        scrollIntoView(m_focused);
    refresh();
}

// Needs a non-null m_window, which both callers make sure of before they call. The window's
// content item is left out because a ring there would surround the whole scene.
bool FocusRingTracker::ringable(const QQuickItem *item) const
{
    return item != m_window->contentItem() && item->isVisible() && item->width() > 0 && item->height() > 0
           && !item->property("drawsOwnFocusRing").toBool();
}

void FocusRingTracker::refresh()
{
    // The null checks must come before ringable(), which dereferences both the item and the
    // window.
    const bool shown = m_keyboard && m_focused && m_window && ringable(m_focused);
    QRectF ring, visible;
    qreal radius = 0;
    if (shown) {
        const QRectF bounds = m_focused->mapRectToScene(QRectF(0, 0, m_focused->width(), m_focused->height()));
        // With gap and stroke both 2, the ring grows by 4 on each side: a 100 by 30 item gets a
        // 108 by 38 ring, and a corner radius of 6 becomes 10.
        const qreal out = gap + stroke;
        ring = bounds.adjusted(-out, -out, out, out);
        radius = cornerRadiusOf(m_focused) + out;
        visible = QRectF(0, 0, m_window->width(), m_window->height());
        // Each clipping ancestor can only shrink the area, which starts as the whole window.
        for (const QQuickItem *page = m_focused->parentItem(); page; page = page->parentItem()) {
            if (page->clip())
                visible &= page->mapRectToScene(page->boundingRect());
        }
    }
    // This runs every frame, so an unchanged result must stay silent or the QML bindings would be
    // evaluated each time.
    if (shown == m_shown && ring == m_ring && radius == m_radius && visible == m_visibleArea)
        return;
    m_shown = shown;
    m_ring = ring;
    m_radius = radius;
    m_visibleArea = visible;
    Q_EMIT ringChanged();
}

void FocusRingTracker::scrollIntoView(QQuickItem *item)
{
    // The ring reaches 4 beyond the item, and 4 more keeps it off the page's edge.
    const qreal margin = gap + stroke + 4;
    // Going outwards lets each outer page map the item from where the inner page has just scrolled
    // it.
    for (QQuickItem *page = item->parentItem(); page; page = page->parentItem()) {
        if (!isFlickable(page))
            continue;
        auto *content = page->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        const QRectF area = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal position = page->property("contentY").toReal();
        const qreal origin = page->property("originY").toReal();
        // Content shorter than the page makes the range a single point, so the clamp's bounds
        // never cross: a height of 1000 in a page of 400 ends at origin + 600, a height of 300 at
        // the origin.
        const qreal last = origin + std::max(0.0, page->property("contentHeight").toReal() - page->height());
        const qreal wanted = std::clamp(
            positionShowing(area.top() - margin, area.bottom() + margin, position, page->height()), origin, last);
        if (wanted != position)
            page->setProperty("contentY", wanted);
    }
}
