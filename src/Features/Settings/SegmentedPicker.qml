// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem

// A segmented choice: one segment per label, the current one raised. Only
// the user's choice emits `activated`.
Rectangle {
    id: root

    property var choices: []
    property int currentIndex: 0
    property string accessibleName

    signal activated(int index)

    implicitWidth: 180
    implicitHeight: 26
    radius: 7
    color: Theme.current.surfaceSunken
    border.width: 1
    border.color: Theme.palette.hairlineSoft
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName

    RowLayout {
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2

        Repeater {
            model: root.choices
            delegate: T.Button {
                id: segment
                required property int index
                required property string modelData
                readonly property bool selected: index === root.currentIndex

                Layout.fillWidth: true
                Layout.fillHeight: true
                text: modelData
                font: selected ? Theme.font.bodyEmphasis : Theme.font.body
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selected: selected
                Accessible.onPressAction: clicked()
                onClicked: root.activated(index)

                contentItem: Text {
                    text: segment.text
                    font: segment.font
                    color: segment.selected ? Theme.palette.ink : Theme.palette.inkSecondary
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
