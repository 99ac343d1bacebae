// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Settings

// The Text & Formatting page: the four global clean-up switches, then the
// AI Polish section.
Item {
    id: page

    FormattingSwitchModel {
        id: switches
        settings: AppContext.settings
    }

    PolishSettingsViewModel {
        id: polish
        coordinator: AppContext.coordinator
        settings: AppContext.settings
    }

    // Each time the page is shown: ask whether polish can run, re-read the model.
    Component.onCompleted: polish.appear()

    SettingsTabScaffold {
        anchors.fill: parent
        bottomInset: 20

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            SectionHeader {
                title: qsTr("Formatting")
                subtitle: qsTr("Fast, on-device clean-up applied to every transcript.")
            }
            Surface {
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: switches
                        ColumnLayout {
                            id: entry
                            required property int index
                            required property string title
                            required property string help
                            required property string systemImage
                            required property bool isOn
                            Layout.fillWidth: true
                            spacing: 8

                            Divider1px {
                                Layout.fillWidth: true
                                visible: entry.index > 0
                            }
                            FormattingSwitchRow {
                                title: entry.title
                                help: entry.help
                                systemImage: entry.systemImage
                                checked: entry.isOn
                                onFlipped: on => switches.setOn(entry.index, on)
                            }
                        }
                    }
                }
            }
        }

        PolishSection {
            Layout.fillWidth: true
            viewModel: polish
        }
    }
}
