// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// One labelled setting: an optional symbol, the title with optional help
// text, and the page's control (the row's children) at the trailing edge.
// The title stays on one line; the help wraps and makes the row taller.
Item {
    id: root

    // Title; a key of the string table.
    property string title
    // Optional help text; a key of the string table.
    property string help
    // Optional leading symbol.
    property string systemImage
    // The trailing control: the row's children.
    default property alias control: controlSlot.data

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 8
    Layout.fillWidth: true

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        spacing: 12

        SymbolImage {
            Layout.preferredWidth: 18
            visible: root.systemImage !== ""
            name: root.systemImage
            size: 13
            color: Theme.palette.inkSecondary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: qsTranslate("Quenvo", root.title)
                font: Theme.font.body
                color: Theme.palette.ink
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: root.help !== ""
                text: qsTranslate("Quenvo", root.help)
                font: Theme.font.caption
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
            }
        }
        // At least 12 points between the text and the control, however narrow the row.
        Item {
            Layout.preferredWidth: 12
            Layout.minimumWidth: 12
        }
        Row {
            id: controlSlot
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
