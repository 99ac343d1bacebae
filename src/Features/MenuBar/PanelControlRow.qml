// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// One labelled row of the panel: a small symbol, the label, then the
// control at its own size on the trailing edge.
RowLayout {
    id: root

    property string icon
    property string label
    property color labelColor
    property color iconColor
    // The control, re-parented into the row.
    property Item control

    spacing: 8

    SymbolImage {
        Layout.preferredWidth: 16
        name: root.icon
        size: 12
        color: root.iconColor
    }
    Text {
        text: root.label
        font: Theme.font.body
        color: root.labelColor
        maximumLineCount: 1
        Accessible.ignored: true
    }
    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: 12
    }
    Item {
        implicitWidth: root.control ? root.control.implicitWidth : 0
        implicitHeight: root.control ? root.control.implicitHeight : 0
        Component.onCompleted: if (root.control) root.control.parent = this
    }
}
