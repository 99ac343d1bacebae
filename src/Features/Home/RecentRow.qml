// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// One recent dictation: a quote badge, up to two lines of its text, its word
// count and model, and its time of day.
Item {
    id: root

    // The dictated text, verbatim.
    property string text
    // "12 words".
    property string words
    // "English" or "Multilingual".
    property string model
    // The time of day.
    property string time

    Layout.fillWidth: true
    implicitHeight: content.implicitHeight + 16
    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.description: words + ", " + model + ", " + time

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            radius: 14
            color: Theme.current.accentSoft

            SymbolImage {
                anchors.centerIn: parent
                name: "quote.opening"
                size: 11
                font.weight: Font.DemiBold
                color: Theme.current.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 4

            Text {
                Layout.fillWidth: true
                text: root.text
                textFormat: Text.PlainText
                font: Theme.font.transcript
                color: Theme.palette.ink
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            RowLayout {
                spacing: 8

                Text {
                    text: root.words
                    font: Theme.font.metadata
                    color: Theme.palette.inkTertiary
                }
                Text {
                    text: "·"
                    font: Theme.font.metadata
                    color: Theme.palette.inkTertiary
                }
                Text {
                    text: root.model
                    font: Theme.font.metadata
                    color: Theme.palette.inkTertiary
                }
            }
        }
        Item {
            Layout.preferredWidth: 12
        }
        Text {
            Layout.alignment: Qt.AlignTop
            text: root.time
            font: Theme.font.metadata
            color: Theme.palette.inkTertiary
        }
    }
}
