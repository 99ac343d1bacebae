// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Window
import Quenvo.DesignSystem
import Quenvo.Features.Onboarding

// The first-run window; each opening starts the flow at its first page.
Window {
    objectName: "onboarding"
    title: qsTr("Welcome to Quenvo")
    width: 680
    height: 600
    minimumWidth: 520
    minimumHeight: 480
    color: Theme.current.bg

    OnboardingView {
        anchors.fill: parent
    }
    FocusRing {}
}
