// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Home

// The Dictate home page: the hero with the record button, the microphone
// test, the permissions call-out, the usage statistics, the get-started
// checklist and the recent dictations, one below the other in a scroll view.
Item {
    id: page

    HomeViewModel {
        id: homeModel
        coordinator: AppContext.coordinator
    }
    HomeHero {
        id: heroModel
        coordinator: AppContext.coordinator
    }
    MicTestCardModel {
        id: micModel
        coordinator: AppContext.coordinator
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.current.bg
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
        Accessible.role: Accessible.Pane
        Accessible.name: qsTr("Dictate")

        Item {
            implicitWidth: scroll.availableWidth
            implicitHeight: sections.implicitHeight + 48

            ColumnLayout {
                id: sections
                x: 20
                y: 24
                width: parent.width - 40
                spacing: 24

                HeroCard {
                    hero: heroModel
                }
                MicTestCard {
                    card: micModel
                }
                PermissionsCallout {
                    visible: !homeModel.permissionsReady
                    home: homeModel
                }
                UsageStatsRow {
                    home: homeModel
                }
                GetStartedSection {
                    home: homeModel
                    hero: heroModel
                }
                RecentSection {
                    visible: homeModel.hasRecent
                    home: homeModel
                }
            }
        }
    }
}
