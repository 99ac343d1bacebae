// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

class QQuickWindow;

/// Where the design system's focus ring goes in one window (FocusRing.qml
/// declares one anywhere in it): it follows the item that has the keyboard
/// focus and gives the ring's rectangle in the window's coordinates, and
/// whether to draw it: only when the keyboard moved the focus (Tab, Shift+Tab, the
/// arrows), never after a click. A control that draws its own ring says so
/// with a `drawsOwnFocusRing: true` property.
///
/// When the focus moves by any means but the pointer, the focused item is
/// scrolled into view in every page that scrolls around it.
class FocusRingTracker : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether the ring is drawn now.
    Q_PROPERTY(bool shown READ shown NOTIFY ringChanged)
    /// The ring's outer edge, around the focused item with a gap (window coordinates).
    Q_PROPERTY(QRectF ring READ ring NOTIFY ringChanged)
    /// The ring's corner radius: the item's own, widened by the gap.
    Q_PROPERTY(qreal radius READ radius NOTIFY ringChanged)
    /// The part of the window where the focused item can be seen (inside
    /// every clipping page around it; window coordinates); the ring is cut to it.
    Q_PROPERTY(QRectF visibleArea READ visibleArea NOTIFY ringChanged)
    /// The ring's stroke width.
    Q_PROPERTY(qreal lineWidth READ lineWidth CONSTANT)

public:
    explicit FocusRingTracker(QQuickItem *parent = nullptr);

    /// The space between the item's edge and the ring.
    static constexpr qreal gap = 2;
    /// The ring's stroke width.
    static constexpr qreal stroke = 2;

    bool shown() const { return m_shown; }
    QRectF ring() const { return m_ring; }
    qreal radius() const { return m_radius; }
    QRectF visibleArea() const { return m_visibleArea; }
    qreal lineWidth() const { return stroke; }

    /// Scrolls every page around `item` so that `item` and its ring are in
    /// view (the nearest page first).
    static void scrollIntoView(QQuickItem *item);

Q_SIGNALS:
    void ringChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);
    void focusMoved();
    void refresh();
    bool ringable(const QQuickItem *item) const;

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_focused;
    bool m_keyboard = false; // the last focus move came from the keys
    bool m_pointer = false;  // the last input was a click or a touch
    bool m_shown = false;
    QRectF m_ring;
    QRectF m_visibleArea;
    qreal m_radius = 0;
};
