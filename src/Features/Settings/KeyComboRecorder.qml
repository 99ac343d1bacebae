// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// The button that records a new combination for one shortcut: "Click to
// record shortcut" while idle, "Press keys…" in the signal colour while the
// coordinator records for it. A press starts or stops the recording.
T.AbstractButton {
    id: control

    required property ShortcutEditorViewModel editor
    readonly property bool recording: editor.isRecording

    implicitWidth: Math.max(92, label.implicitWidth) + 16
    implicitHeight: label.implicitHeight + 10
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: editor.title
    Accessible.description: editor.recorderDescription
    Accessible.onPressAction: control.clicked()
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: qsTr("Click to record a new shortcut. Press Esc to cancel.")
    onClicked: editor.toggleRecording()

    contentItem: Item {
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 4

            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: control.recording ? "circle.fill" : "pencil"
                size: control.recording ? 7 : 9
                font.weight: control.recording ? Font.Normal : Font.DemiBold
                color: control.recording ? Theme.palette.signal : Theme.palette.inkTertiary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: control.editor.recorderText
                font: control.recording ? Theme.font.metadata : Theme.font.caption
                color: control.recording ? Theme.palette.signal : Theme.palette.inkTertiary
                maximumLineCount: 1
            }
        }
    }

    background: Rectangle {
        radius: 5
        color: control.recording ? Theme.palette.signalSoft : Theme.current.surfaceSunken
        border.width: control.recording ? 1.5 : (control.visualFocus ? 2 : 1)
        border.color: control.recording ? Theme.palette.signal
                                        : (control.visualFocus ? Theme.current.accent : Theme.palette.hairline)
        Behavior on color {
            enabled: !Theme.reduceMotion
            ColorAnimation { duration: Theme.motion.quick }
        }
    }
}
