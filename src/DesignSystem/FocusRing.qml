// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quenvo.DesignSystem

// The design system's focus ring, declared once anywhere in each window: an
// accent ring around the control the keyboard moved the focus to, drawn in
// the window's overlay above everything (pages and their dialogs alike) and
// cut to the page that shows the control. It takes no input. Declaring it
// also scrolls every page of the window to the control that takes the focus.
FocusRingTracker {
    id: tracker

    Item {
        // The overlay lies over the whole window, at its origin.
        parent: tracker.Overlay.overlay
        x: tracker.visibleArea.x
        y: tracker.visibleArea.y
        z: 1000000
        width: tracker.visibleArea.width
        height: tracker.visibleArea.height
        clip: true
        visible: tracker.shown

        Rectangle {
            objectName: "focusRing"
            x: tracker.ring.x - parent.x
            y: tracker.ring.y - parent.y
            width: tracker.ring.width
            height: tracker.ring.height
            radius: tracker.radius
            color: "transparent"
            border.width: tracker.lineWidth
            border.color: Theme.current.accent
        }
    }
}
