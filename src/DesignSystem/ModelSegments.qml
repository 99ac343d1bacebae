// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem

// A segmented choice: one segment per name, the current one raised. The
// segments listed in `unavailable` are shown dimmed and can't be chosen.
Rectangle {
    id: root

    property var names: []
    property int currentIndex: 0
    property var unavailable: []
    property string toolTip
    // What a screen reader calls the whole choice.
    property string accessibleName: qsTr("Model")

    signal activated(int index)

    implicitHeight: 26
    radius: 7
    color: Theme.current.surfaceSunken
    border.width: 1
    border.color: Theme.palette.hairlineSoft
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: root.toolTip
    HoverHandler { id: hover }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2

        Repeater {
            model: root.names
            // A tab button, so that screen readers hear a page tab; it is
            // not checkable, the choice is its `selected` state alone.
            delegate: T.TabButton {
                id: segment
                required property int index
                required property string modelData
                readonly property bool selected: index === root.currentIndex

                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: !root.unavailable.includes(index)
                checkable: false
                text: modelData
                font: selected ? Theme.font.bodyEmphasis : Theme.font.body
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selectable: true
                Accessible.selected: segment.selected
                Accessible.onPressAction: clicked()
                onClicked: root.activated(index)

                contentItem: Text {
                    text: segment.text
                    font: segment.font
                    color: segment.selected ? Theme.palette.ink
                                            : segment.enabled ? Theme.palette.inkSecondary : Theme.palette.inkTertiary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    radius: 5
                    color: segment.selected ? Theme.current.surfaceRaised : "transparent"
                    border.width: segment.selected ? 1 : 0
                    border.color: Theme.palette.hairline
                }
            }
        }
    }
}
