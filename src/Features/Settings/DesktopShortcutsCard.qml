// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// How shortcuts reach Quenvo in this session: the compositor's configuration
// lines with a Copy button and whether a press has arrived; the keys the
// desktop holds each shortcut on, with the way to its settings; on GNOME,
// adding the shortcuts to GNOME's own; or a warning. Hidden in an X11 session.
ColumnLayout {
    id: root

    required property DesktopShortcutsViewModel model

    Layout.fillWidth: true
    spacing: 8
    visible: model.usesBindings || model.heldByDesktop || model.usesGnomeShortcut || model.warning !== ""

    NoteRow {
        Layout.fillWidth: true
        visible: root.model.warning !== ""
        systemImage: "exclamationmark.triangle.fill"
        tint: Theme.palette.warning
        text: root.model.warning
    }
    Surface {
        Layout.fillWidth: true
        // Without the portal's shortcuts the warning above says what to do.
        visible: root.model.heldByDesktop && root.model.warning === ""

        ColumnLayout {
            width: parent.width
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: root.model.heldIntro
                font: Theme.font.body
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.model.heldLines
                font: Theme.font.body
                color: Theme.palette.ink
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            SecondaryButtonStyle {
                text: qsTr("Open System Settings")
                systemImage: "gearshape"
                Accessible.name: qsTr("Open Plasma's shortcut settings")
                Accessible.onPressAction: clicked()
                onClicked: root.model.openDesktopShortcuts()
            }
        }
    }
    Surface {
        Layout.fillWidth: true
        visible: root.model.usesBindings

        ColumnLayout {
            width: parent.width
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: root.model.intro
                font: Theme.font.body
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
            }
            TextEdit {
                Layout.fillWidth: true
                text: root.model.lines
                readOnly: true
                selectByMouse: true
                font: Theme.font.metadata
                color: Theme.palette.ink
                wrapMode: TextEdit.WrapAnywhere
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Configuration lines")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                StatusDot {
                    color: root.model.callSeen ? Theme.palette.success : Theme.palette.inkTertiary
                }
                Text {
                    Layout.fillWidth: true
                    text: root.model.status
                    font: Theme.font.caption
                    color: Theme.palette.inkSecondary
                    wrapMode: Text.Wrap
                }
                SecondaryButtonStyle {
                    text: qsTr("Copy")
                    systemImage: "doc.on.doc"
                    Accessible.name: qsTr("Copy the configuration lines")
                    Accessible.onPressAction: clicked()
                    onClicked: root.model.copyLines()
                }
            }
            Text {
                Layout.fillWidth: true
                text: root.model.cancelNote
                font: Theme.font.caption
                color: Theme.palette.inkTertiary
                wrapMode: Text.Wrap
            }
        }
    }
    Surface {
        Layout.fillWidth: true
        visible: root.model.usesGnomeShortcut

        ColumnLayout {
            width: parent.width
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: root.model.gnomeText
                font: Theme.font.body
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
            }
            NoteRow {
                Layout.fillWidth: true
                visible: root.model.gnomeConflict !== ""
                systemImage: "exclamationmark.triangle.fill"
                tint: Theme.palette.warning
                text: root.model.gnomeConflict
            }
            NoteRow {
                Layout.fillWidth: true
                visible: root.model.gnomeError !== ""
                systemImage: "exclamationmark.triangle.fill"
                tint: Theme.palette.danger
                text: root.model.gnomeError
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                StatusDot {
                    color: root.model.callSeen ? Theme.palette.success : Theme.palette.inkTertiary
                }
                Text {
                    Layout.fillWidth: true
                    text: root.model.status
                    font: Theme.font.caption
                    color: Theme.palette.inkSecondary
                    wrapMode: Text.Wrap
                }
                SecondaryButtonStyle {
                    visible: root.model.gnomeAdded
                    text: qsTr("Remove")
                    systemImage: "trash"
                    Accessible.name: qsTr("Remove Quenvo's shortcuts from GNOME")
                    Accessible.onPressAction: clicked()
                    onClicked: root.model.removeFromGnome()
                }
                PrimaryButtonStyle {
                    visible: !root.model.gnomeAdded
                    text: qsTr("Add to GNOME")
                    systemImage: "plus"
                    Accessible.name: qsTr("Add Quenvo's shortcuts to GNOME's keyboard shortcuts")
                    Accessible.onPressAction: clicked()
                    onClicked: root.model.addToGnome()
                }
            }
            Text {
                Layout.fillWidth: true
                text: root.model.pressOnlyNote
                font: Theme.font.caption
                color: Theme.palette.inkTertiary
                wrapMode: Text.Wrap
            }
        }
    }
}
