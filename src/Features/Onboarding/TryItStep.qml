// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Onboarding

// A first dictation into a practice field of the page, with the session's
// state under it. The page starts nothing: the user's own shortcut does.
StepScaffold {
    id: root

    systemImage: "checkmark.seal.fill"
    tint: Theme.palette.success
    title: qsTr("Try it now")
    subtitle: qsTr("Click into the field below, then hold your shortcut and say a sentence. Release to drop your words right in. That's the whole flow.")

    TryItStepModel {
        id: tryIt
        coordinator: AppContext.coordinator
        shown: true
    }

    ColorRole { id: dotTint; role: tryIt.dotTint }
    ColorRole { id: borderTint; role: (tryIt.listening, tryIt.fieldBorder(field.activeFocus)) }

    // Once the page has slid in, the practice field has the keyboard focus
    // (after the stack has given it to the page itself).
    StackView.onActivated: Qt.callLater(field.forceActiveFocus)
    onFocusChanged: if (focus) Qt.callLater(field.forceActiveFocus)

    Surface {
        Layout.fillWidth: true
        padding: 16
        radius: 14
        elevation: 1

        ColumnLayout {
            width: parent.width
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: tryIt.instructionAccessibleName

                Text {
                    text: qsTr("Hold")
                    font: Theme.font.callout
                    color: Theme.palette.inkSecondary
                    Accessible.ignored: true
                }
                ShortcutHint {
                    caps: tryIt.caps
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("and speak into this box")
                    font: Theme.font.callout
                    color: Theme.palette.inkSecondary
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }

            TextArea {
                id: field
                readonly property real lineHeight: fontMetrics.height

                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(Math.max(contentHeight, 3 * lineHeight), 6 * lineHeight)
                                        + topPadding + bottomPadding
                padding: 12
                wrapMode: TextEdit.Wrap
                font: Theme.font.transcript
                color: Theme.palette.ink
                placeholderText: qsTr("Your words will appear here…")
                placeholderTextColor: Theme.palette.inkTertiary
                selectByMouse: true
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Practice dictation field")
                // Tab leaves the field, as everywhere else; the practice text needs no tabs.
                Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

                FontMetrics {
                    id: fontMetrics
                    font: field.font
                }
                background: Rectangle {
                    radius: 8
                    color: Theme.current.surfaceSunken
                    border.color: borderTint.value
                    border.width: (tryIt.listening, tryIt.fieldBorderWidth(field.activeFocus))
                    Behavior on border.color {
                        enabled: !Theme.reduceMotion
                        ColorAnimation { duration: Theme.motion.quick }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                StatusDot {
                    color: dotTint.value
                    pulsing: tryIt.listening
                }
                Text {
                    Layout.fillWidth: true
                    text: tryIt.statusText
                    font: Theme.font.caption
                    color: Theme.palette.inkSecondary
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Row {
                    visible: tryIt.worked(field.text)
                    spacing: 4
                    Accessible.ignored: true

                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "sparkles"
                        size: 11
                        color: Theme.palette.success
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("It works!")
                        font: Theme.font.captionEmphasis
                        color: Theme.palette.success
                    }
                }
                GhostButtonStyle {
                    visible: tryIt.worked(field.text)
                    text: qsTr("Clear")
                    Accessible.name: qsTr("Clear the practice field")
                    Accessible.onPressAction: field.clear()
                    onClicked: field.clear()
                }
            }
        }
    }
}
