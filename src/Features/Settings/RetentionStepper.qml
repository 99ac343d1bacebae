// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem

// A compact up/down stepper for a whole number: each press asks for one more
// or one less through `stepped`; the model decides the limits. Announced as
// a spin box with its value text.
Rectangle {
    id: root

    property string accessibleName
    // The value as said aloud ("30 days").
    property string valueText
    property bool canStepUp: true
    property bool canStepDown: true

    signal stepped(int delta)

    implicitWidth: 20
    implicitHeight: 26
    radius: 6
    color: Theme.current.surfaceRaised
    border.width: 1
    border.color: Theme.palette.hairline
    Accessible.role: Accessible.SpinBox
    Accessible.name: accessibleName
    Accessible.description: valueText
    Accessible.onIncreaseAction: if (canStepUp) stepped(1)
    Accessible.onDecreaseAction: if (canStepDown) stepped(-1)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: [1, -1]

            T.AbstractButton {
                required property int modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: modelData > 0 ? root.canStepUp : root.canStepDown
                autoRepeat: true
                Accessible.ignored: true
                onClicked: root.stepped(modelData)

                contentItem: SymbolImage {
                    name: "chevron.down"
                    size: 8
                    rotation: parent.modelData > 0 ? 180 : 0
                    color: parent.enabled ? Theme.palette.inkSecondary : Theme.palette.inkTertiary
                }
                background: null
            }
        }
    }
}
