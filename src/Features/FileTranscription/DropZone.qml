// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem
import Quenvo.Features.FileTranscription

// Where files come in: a click opens the file picker, and files dragged
// from a file manager drop here, in the order they were dragged.
T.AbstractButton {
    id: root

    required property FileTranscriptionWorkspaceModel workspace
    // A drag carrying files hovers over the zone.
    property bool targeted: false

    signal choose()

    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.implicitHeight + 40
    scale: targeted ? 1.01 : 1
    Behavior on scale {
        enabled: !Theme.reduceMotion
        NumberAnimation { duration: Theme.motion.quick; easing.type: Easing.OutQuad }
    }
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Choose files to transcribe")
    Accessible.description: qsTr("Opens a file picker, or drop audio or video files onto this area")
    Accessible.onPressAction: clicked()
    onClicked: choose()

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: root.targeted ? Theme.current.accentSoft : Theme.current.surface
            Behavior on color {
                enabled: !Theme.reduceMotion
                ColorAnimation { duration: Theme.motion.quick }
            }
        }
        DashedOutline {
            anchors.fill: parent
            cornerRadius: 14
            lineWidth: root.targeted ? 1.5 : 1
            dash: 6
            gap: 5
            color: root.targeted ? Theme.current.accent : Theme.palette.hairline
        }
    }

    contentItem: Item {
        ColumnLayout {
            id: content
            anchors.centerIn: parent
            spacing: 12

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 54
                implicitHeight: 54
                radius: 27
                color: root.targeted ? Qt.rgba(Theme.current.accent.r, Theme.current.accent.g, Theme.current.accent.b, 0.16)
                                     : Theme.current.accentSoft
                SymbolImage {
                    anchors.centerIn: parent
                    name: root.workspace.dropSymbol(root.targeted)
                    size: 22
                    color: Theme.current.accent
                    opacity: root.targeted ? 1 : 0.9
                    scale: root.targeted ? 1.08 : 1
                    Behavior on scale {
                        enabled: !Theme.reduceMotion
                        NumberAnimation { duration: Theme.motion.quick; easing.type: Easing.OutQuad }
                    }
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 2
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.workspace.dropTitle(root.targeted)
                    font: Theme.font.bodyEmphasis
                    color: root.targeted ? Theme.current.accentInk : Theme.palette.ink
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("or click to choose files")
                    font: Theme.font.caption
                    color: Theme.palette.inkTertiary
                }
            }
        }
    }

    DropArea {
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: drag => {
            drag.accepted = root.workspace.acceptsDrop(drag.urls)
            root.targeted = drag.accepted
        }
        onExited: root.targeted = false
        onDropped: drop => {
            root.targeted = false
            if (!root.workspace.acceptsDrop(drop.urls))
                return
            drop.acceptProposedAction()
            root.workspace.addFiles(drop.urls)
        }
    }
}
