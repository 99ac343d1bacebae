// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem

// One section of the sidebar, with its group's header above the first row
// of a group. Tab reaches every row; Space or Return opens it.
Column {
    id: root

    required property int index
    required property string title
    required property string symbol
    required property color tint
    required property string group
    required property bool groupStart
    required property bool selected
    required property color titleColor

    // The row was clicked or pressed: `section` is its index.
    signal activated(int section)
    // The row took the keyboard focus.
    signal focusedIn(Item item)

    Text {
        visible: root.groupStart
        leftPadding: 20
        topPadding: root.index === 0 ? 4 : 14
        bottomPadding: 4
        height: root.group === "" ? 12 : implicitHeight
        text: root.group
        font: Theme.font.captionEmphasis
        color: Theme.palette.inkTertiary
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Accessible.ignored: text === ""
    }

    T.ItemDelegate {
        id: row
        width: root.width
        implicitHeight: 32
        focusPolicy: Qt.StrongFocus
        // The ring below sits inside the row, which spans the sidebar's width.
        readonly property bool drawsOwnFocusRing: true
        text: root.title
        Accessible.role: Accessible.ListItem
        Accessible.name: root.title
        Accessible.selectable: true
        Accessible.selected: root.selected
        Accessible.onPressAction: root.activated(root.index)
        onClicked: root.activated(root.index)
        onActiveFocusChanged: if (activeFocus) root.focusedIn(root)
        Keys.onReturnPressed: root.activated(root.index)
        Keys.onEnterPressed: root.activated(root.index)

        contentItem: RowLayout {
            spacing: 8
            IconChip {
                Layout.leftMargin: 10
                systemImage: root.symbol
                color: root.tint
                size: 20
            }
            Text {
                Layout.fillWidth: true
                text: root.title
                font: Theme.font.body
                color: root.titleColor
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        leftPadding: 10
        rightPadding: 10

        background: Item {
            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                radius: 6
                visible: root.selected
                color: Theme.palette.selection
            }
            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                radius: 8
                visible: row.visualFocus
                color: "transparent"
                border.width: 2
                border.color: Theme.current.accent
            }
        }
    }
}
