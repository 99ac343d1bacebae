// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem

// The frame of a settings page: the page's sections (the scaffold's
// children) in one column at the leading edge, 20 points apart, spanning the
// full width, inset 20 points at the sides and the top and 24 at the
// bottom, scrolling vertically (never sideways) on the theme's page
// background. A page puts its sections inside and attaches its own dialogs
// to the page root.
Item {
    id: root

    // The page's sections.
    default property alias sections: column.data
    // The space between sections.
    property alias spacing: column.spacing
    // The inset at the bottom of the column (the top and sides are 20).
    property real bottomInset: 24
    // The scroll position, for pages that restore or test it.
    readonly property alias contentY: flick.contentY
    readonly property alias contentHeight: flick.contentHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.current.bg
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + column.anchors.topMargin + root.bottomInset
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Item {
            width: flick.width
            height: flick.contentHeight

            ColumnLayout {
                id: column
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                anchors.topMargin: 20
                spacing: 20
            }
        }
    }
}
