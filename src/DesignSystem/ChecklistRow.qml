// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// One step of a getting-started list: a symbol badge, the title with an
// optional detail, and the caller's trailing view (the row's children). A
// done step shows a check in the success colour and dims the whole row.
Item {
    id: root

    property bool done: false
    // Symbol of the badge while the step is open.
    property string icon
    // Title; a key of the string table.
    property string title
    // Optional detail; a key of the string table.
    property string detail
    // The trailing view: the row's children.
    default property alias trailing: trailingSlot.data

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 16
    Layout.fillWidth: true
    opacity: done ? 0.7 : 1

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            radius: 8
            color: root.done ? Qt.rgba(Theme.palette.success.r, Theme.palette.success.g, Theme.palette.success.b, 0.14)
                             : Theme.current.accentSoft

            SymbolImage {
                objectName: "badge"
                anchors.centerIn: parent
                name: root.done ? "checkmark" : root.icon
                size: 14
                color: root.done ? Theme.palette.success : Theme.current.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            Text {
                Layout.fillWidth: true
                text: qsTranslate("Quenvo", root.title)
                font: Theme.font.body
                color: root.done ? Theme.palette.inkSecondary : Theme.palette.ink
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                visible: root.detail !== ""
                text: qsTranslate("Quenvo", root.detail)
                font: Theme.font.caption
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
            }
        }
        Item {
            Layout.preferredWidth: 12
            Layout.minimumWidth: 12
        }
        Row {
            id: trailingSlot
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
