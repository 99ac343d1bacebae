// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings

// The composer: the heading, then a card with the two mode cards, the
// fields of the chosen mode, and the hint with the add button. A column,
// not a layout: the wrapped subtitle keeps its true height when the width
// settles.
Column {
    id: root

    required property VocabularyComposer composer

    spacing: 8

    SectionHeader {
        width: root.width
        title: qsTr("Add a word or create a snippet")
        subtitle: qsTr("Teach Quenvo a name to spell, a substitution, or a phrase that expands into longer text.")
    }

    Surface {
        width: root.width
        padding: 16
        radius: 14
        elevation: 1

        ColumnLayout {
            id: stack
            width: parent.width
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                OptionCard {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    title: root.composer.wordTitle
                    description: root.composer.wordDetail
                    systemImage: "character.cursor.ibeam"
                    isSelected: root.composer.kind === "word"
                    Accessible.name: root.composer.wordAccessibleName
                    Accessible.onPressAction: clicked()
                    onClicked: root.composer.kind = "word"
                }
                OptionCard {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    title: root.composer.snippetTitle
                    description: root.composer.snippetDetail
                    systemImage: "text.append"
                    isSelected: root.composer.kind === "snippet"
                    Accessible.name: root.composer.snippetAccessibleName
                    Accessible.onPressAction: clicked()
                    onClicked: root.composer.kind = "snippet"
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: root.composer.kind === "word"
                spacing: 8

                ComposerField {
                    id: termField
                    Layout.preferredWidth: 1
                    emphasis: true
                    placeholderText: qsTr("Word or phrase, e.g. Nemotron")
                    text: root.composer.draftTerm
                    onEdited: text => root.composer.draftTerm = text
                    onAccepted: root.focusField(root.composer.fieldAfterReturn("term"))
                }
                SymbolImage {
                    name: "arrow.right"
                    size: 11
                    font.weight: Font.DemiBold
                    color: Theme.palette.inkTertiary
                }
                ComposerField {
                    id: replacementField
                    Layout.preferredWidth: 1
                    placeholderText: qsTr("Replacement (optional)")
                    text: root.composer.draftReplacement
                    onEdited: text => root.composer.draftReplacement = text
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: root.composer.kind === "snippet"
                spacing: 8

                ComposerField {
                    id: triggerField
                    emphasis: true
                    placeholderText: qsTr("Trigger phrase, e.g. my address")
                    text: root.composer.draftTrigger
                    onEdited: text => root.composer.draftTrigger = text
                    onAccepted: root.focusField(root.composer.fieldAfterReturn("trigger"))
                }
                ComposerFieldMultiline {
                    id: expansionField
                    placeholderText: qsTr("Expands to…")
                    text: root.composer.draftExpansion
                    onEdited: text => root.composer.draftExpansion = text
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    text: root.composer.hint
                    font: Theme.font.caption
                    color: Theme.palette.inkTertiary
                    wrapMode: Text.Wrap
                }
                Item {
                    Layout.minimumWidth: 12
                }
                PrimaryButtonStyle {
                    text: root.composer.addTitle
                    systemImage: "plus"
                    enabled: root.composer.isValid
                    Accessible.name: root.composer.addAccessibleName
                    Accessible.onPressAction: if (enabled) clicked()
                    onClicked: root.composer.commit()
                }
            }
        }
    }

    // A change of mode fades the fields and the hint in, unless motion is reduced.
    NumberAnimation {
        id: modeFade
        target: stack
        property: "opacity"
        from: 0.4
        to: 1
        duration: Theme.motion.quick
        easing.type: Easing.OutQuad
    }

    Connections {
        target: root.composer
        function onKindChanged() {
            if (!Theme.reduceMotion)
                modeFade.restart()
        }
        function onFocusRequested(field) {
            root.focusField(field)
        }
    }

    // Moves the keyboard focus into the composer field named `field`.
    function focusField(field) {
        const target = {
            "term": termField,
            "replacement": replacementField,
            "trigger": triggerField,
            "expansion": expansionField.textArea
        }[field]
        if (target)
            target.forceActiveFocus()
    }
}
