// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem
import Quenvo.Features.MenuBar

// The links into the main window and Quit, drawn like menu items with a
// soft highlight under the pointer.
ColumnLayout {
    id: root

    required property QuickLinksModel links

    spacing: 0

    Repeater {
        model: root.links
        delegate: ColumnLayout {
            id: row
            required property int index
            required property string title
            required property string symbol
            required property string shortcut
            required property color titleColor
            required property color symbolColor
            required property color highlightColor
            required property bool dividerAbove

            Layout.fillWidth: true
            spacing: 0

            Divider1px {
                visible: row.dividerAbove
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 4
                Layout.bottomMargin: 4
            }
            T.Button {
                id: link
                Layout.fillWidth: true
                hoverEnabled: true
                text: row.title
                Accessible.role: Accessible.Button
                Accessible.name: row.title
                leftPadding: 8
                rightPadding: 8
                topPadding: 7
                bottomPadding: 7
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                Accessible.onPressAction: clicked()
                onClicked: root.links.activate(row.index)

                contentItem: RowLayout {
                    spacing: 12
                    SymbolImage {
                        Layout.preferredWidth: 20
                        name: row.symbol
                        size: 13
                        color: row.symbolColor
                    }
                    Text {
                        text: row.title
                        font: Theme.font.body
                        color: row.titleColor
                        Accessible.ignored: true
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 8
                    }
                    Text {
                        visible: row.shortcut !== ""
                        text: row.shortcut
                        font: Theme.font.metadata
                        color: Theme.palette.inkTertiary
                        Accessible.ignored: true
                    }
                }
                background: Rectangle {
                    radius: 8
                    color: row.highlightColor
                    opacity: root.links.highlightOpacity(link.down, link.hovered || link.visualFocus)
                    Behavior on opacity {
                        enabled: !Theme.reduceMotion
                        NumberAnimation { duration: Theme.motion.quick }
                    }
                }
            }
        }
    }
}
