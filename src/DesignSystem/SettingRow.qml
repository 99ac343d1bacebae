// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem

// One labelled setting: an optional symbol, the title with optional help
// text, and the page's control (the row's children) at the trailing edge.
// The title stays on one line; the help wraps and makes the row taller.
// A screen reader hears the title as a text and the help as the control's
// description (as a text of its own when the control has one already).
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

    // The translated help; the control carries it as its description.
    readonly property string helpText: root.help === "" ? "" : qsTranslate("Quenvo", root.help)
    property bool helpDescribesControl: false

    function describeControl() {
        helpDescribesControl = AccessibleHelp.describe(controlSlot, helpText)
    }
    // Later, once the page's bindings have settled; a function of its own
    // each time, which Qt.callLater never merges with another row's.
    function describeLater() {
        Qt.callLater(() => root.describeControl())
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 8
    Layout.fillWidth: true
    onHelpTextChanged: describeLater()
    Component.onCompleted: describeLater()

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
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: root.help !== ""
                text: root.helpText
                font: Theme.font.caption
                color: Theme.palette.inkSecondary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: root.helpDescribesControl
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
            onChildrenChanged: root.describeLater()
        }
    }
}
