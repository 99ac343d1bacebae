// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quenvo.DesignSystem

// Asks before something the user made is dropped: a title, why it matters,
// the action's button and Cancel.
ThemedDialog {
    id: root

    property string message
    property string action

    function ask(title, message, action) {
        root.title = title
        root.message = message
        root.action = action
        open()
    }

    anchors.centerIn: Overlay.overlay
    modal: true
    width: 420

    Label {
        width: root.availableWidth
        wrapMode: Text.Wrap
        text: root.message
        font: Theme.font.body
    }
    footer: DialogFooter {
        PrimaryButtonStyle {
            tint: Theme.palette.danger
            text: root.action
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: root.accept()
        }
        SecondaryButtonStyle {
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: root.reject()
        }
    }
}
