// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenvo.DesignSystem

// One error message on a red-tinted translucent card, with a close button.
// The message is shown exactly as passed. Clicking the close button emits
// dismiss() once; the banner stays until its owner removes it.
Item {
    id: root

    // The error text, shown verbatim.
    property string message

    // The close button was clicked.
    signal dismiss()

    readonly property var shadow: Theme.shadow(2)

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    Layout.fillWidth: true

    Accessible.role: Accessible.AlertMessage
    Accessible.name: qsTranslate("Quenvo", "Error: %1").arg(message)

    ShadowItem {
        x: -extent
        y: -extent
        width: parent.width + 2 * extent
        height: parent.height + 2 * extent
        cornerRadius: 11
        blur: root.shadow.blur
        offsetY: root.shadow.offsetY
        color: root.shadow.color
    }
    // The banner floats over the page with nothing blurring what lies
    // beneath, so an opaque base keeps the page's text from showing through;
    // the red tint goes over the material so it stays visible.
    Rectangle {
        anchors.fill: parent
        radius: 11
        color: Theme.current.bg
    }
    Rectangle {
        anchors.fill: parent
        radius: 11
        color: Theme.material("regular", Theme.dark)
    }
    Rectangle {
        anchors.fill: parent
        radius: 11
        color: Qt.rgba(Theme.palette.danger.r, Theme.palette.danger.g, Theme.palette.danger.b, 0.1)
    }
    Rectangle {
        anchors.fill: parent
        radius: 11
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(Theme.palette.danger.r, Theme.palette.danger.g, Theme.palette.danger.b, 0.35)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 8

        SymbolImage {
            Layout.alignment: Qt.AlignTop
            name: "exclamationmark.triangle.fill"
            size: 13
            color: Theme.palette.danger
        }
        Text {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: root.message
            textFormat: Text.PlainText
            font: Theme.font.callout
            color: Theme.palette.ink
            wrapMode: Text.Wrap
        }
        T.AbstractButton {
            objectName: "dismissButton"
            Layout.alignment: Qt.AlignTop
            implicitWidth: closeGlyph.implicitWidth
            implicitHeight: closeGlyph.implicitHeight
            Accessible.role: Accessible.Button
            Accessible.name: qsTranslate("Quenvo", "Dismiss error")
            Accessible.onPressAction: root.dismiss()
            onClicked: root.dismiss()

            contentItem: SymbolImage {
                id: closeGlyph
                name: "xmark"
                size: 11
                color: Theme.palette.inkSecondary
            }
        }
    }
}
