// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// One shortcut's editor: its key caps, the recorder and the reset button.
Row {
    id: root

    required property ShortcutEditorViewModel editor

    spacing: 8

    ShortcutHint {
        anchors.verticalCenter: parent.verticalCenter
        caps: root.editor.caps
        // The recorder speaks for the combination.
        Accessible.ignored: true
    }
    KeyComboRecorder {
        anchors.verticalCenter: parent.verticalCenter
        editor: root.editor
    }
    GhostButtonStyle {
        anchors.verticalCenter: parent.verticalCenter
        systemImage: "arrow.uturn.backward"
        enabled: root.editor.resetEnabled
        opacity: enabled ? 1 : 0.35
        Accessible.name: root.editor.resetAccessibleName
        Accessible.onPressAction: clicked()
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Reset to the default shortcut.")
        onClicked: root.editor.reset()
    }
}
