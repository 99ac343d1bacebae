// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Home

// The three newest dictations, with a link to the History section.
ColumnLayout {
    id: root

    required property HomeViewModel home

    Layout.fillWidth: true
    spacing: 12

    RowLayout {
        Layout.fillWidth: true

        SectionHeader {
            title: QT_TRANSLATE_NOOP("Quenvo", "Recent")
        }
        GhostButtonStyle {
            text: qsTr("See all")
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: root.home.seeAll()
            onClicked: root.home.seeAll()
        }
    }
    Surface {
        Layout.fillWidth: true
        padding: 16
        radius: 14
        elevation: 1

        ColumnLayout {
            width: parent.width
            spacing: 0

            Repeater {
                model: root.home.recent

                ColumnLayout {
                    id: row

                    required property int index
                    required property string text
                    required property string words
                    required property string model
                    required property string time

                    Layout.fillWidth: true
                    spacing: 0

                    Divider1px {
                        visible: row.index > 0
                    }
                    RecentRow {
                        text: row.text
                        words: row.words
                        model: row.model
                        time: row.time
                    }
                }
            }
        }
    }
}
