// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Main
import Quenvo.Features.Onboarding

// The first-run flow: a header with the step counter and the progress
// capsules, the current page in a scrolling area, and Back and Continue.
Item {
    id: root

    readonly property OnboardingViewModel flow: flowModel
    readonly property int contentMaxWidth: 560

    implicitWidth: 680
    implicitHeight: 600
    // A right-to-left interface language mirrors every step.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    OnboardingViewModel {
        id: flowModel
        coordinator: AppContext.coordinator
    }

    // The backdrop: the theme's background with a faint accent glow at the top.
    Rectangle {
        anchors.fill: parent
        color: Theme.current.bg
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 220
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Theme.current.accent.r, Theme.current.accent.g, Theme.current.accent.b, 0.05) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: root.contentMaxWidth + 64
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 20
            Layout.bottomMargin: 16
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Rectangle {
                    implicitWidth: 26
                    implicitHeight: 26
                    radius: 8
                    color: Theme.current.accentSoft
                    Accessible.ignored: true

                    SymbolImage {
                        anchors.centerIn: parent
                        name: "waveform"
                        size: 14
                        font.weight: Font.DemiBold
                        color: Theme.current.accent
                    }
                }
                Text {
                    text: "Quenvo"
                    font: Theme.font.headline
                    color: Theme.palette.ink
                    Accessible.ignored: true
                }
                Item { Layout.fillWidth: true }
                // On one baseline: the digits' face and a fallback face for
                // other scripts stand at different heights.
                RowLayout {
                    spacing: 4
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.flow.counterAccessibleName

                    Text {
                        Layout.alignment: Qt.AlignBaseline
                        text: root.flow.stepNumberText
                        font: Theme.font.metadata
                        color: Theme.palette.inkSecondary
                        Accessible.ignored: true
                    }
                    Text {
                        Layout.alignment: Qt.AlignBaseline
                        text: root.flow.ofCountText
                        font: Theme.font.metadata
                        color: Theme.palette.inkTertiary
                        Accessible.ignored: true
                    }
                    Text {
                        Layout.alignment: Qt.AlignBaseline
                        text: "·"
                        font: Theme.font.metadata
                        color: Theme.palette.inkTertiary
                        Accessible.ignored: true
                    }
                    Text {
                        Layout.alignment: Qt.AlignBaseline
                        text: root.flow.stepTitle
                        font: Theme.font.metadata
                        color: Theme.palette.inkSecondary
                        Accessible.ignored: true
                    }
                }
            }

            ProgressDots {
                Layout.fillWidth: true
                flow: root.flow
            }
        }

        Divider1px { Layout.fillWidth: true }

        // The step's area: the page scrolls inside it whenever it is taller,
        // so the footer never covers it, and the scroll bar then stays drawn
        // to say there is more.
        Flickable {
            id: scroll
            objectName: "stepArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: pages.height + 2 * pages.y
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {
                objectName: "stepScrollBar"
                policy: scroll.contentHeight > scroll.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            StackView {
                id: pages
                width: Math.min(root.contentMaxWidth, scroll.width - 64)
                height: currentItem ? currentItem.implicitHeight : 0
                x: (scroll.width - width) / 2
                y: 24
                initialItem: pageFor(root.flow.step)

                replaceEnter: Transition {
                    NumberAnimation { property: "x"; from: root.flow.goingBack ? -18 : 18; to: 0; duration: Theme.motion.standard; easing.type: Easing.OutCubic }
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.motion.standard; easing.type: Easing.OutCubic }
                }
                replaceExit: Transition {
                    NumberAnimation { property: "x"; from: 0; to: root.flow.goingBack ? 18 : -18; duration: Theme.motion.standard; easing.type: Easing.OutCubic }
                    NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.motion.standard; easing.type: Easing.OutCubic }
                }
            }
        }

        Divider1px { Layout.fillWidth: true }

        ColumnLayout {
            objectName: "footer"
            Layout.fillWidth: true
            Layout.maximumWidth: root.contentMaxWidth + 64
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                SecondaryButtonStyle {
                    visible: root.flow.canGoBack
                    text: qsTr("Back")
                    Accessible.name: qsTr("Go to previous step")
                    Accessible.onPressAction: root.flow.goBack()
                    onClicked: root.flow.goBack()
                }
                Item { Layout.fillWidth: true }
                // Gives way to the buttons in a narrow window: the words wrap
                // onto a second line instead of pushing them out of it.
                RowLayout {
                    id: warning
                    // The last warning stays drawn while it fades out.
                    property string shown

                    Component.onCompleted: shown = root.flow.skipWarning

                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    Layout.minimumWidth: 0

                    opacity: root.flow.skipWarning !== "" ? 1 : 0
                    visible: opacity > 0
                    spacing: 5
                    Accessible.role: Accessible.StaticText
                    Accessible.name: shown
                    Behavior on opacity {
                        enabled: !Theme.reduceMotion
                        NumberAnimation { duration: Theme.motion.standard; easing.type: Easing.OutCubic }
                    }
                    Connections {
                        target: root.flow
                        function onChanged() {
                            if (root.flow.skipWarning !== "")
                                warning.shown = root.flow.skipWarning
                        }
                    }

                    SymbolImage {
                        name: "exclamationmark.triangle.fill"
                        size: 11
                        color: Theme.palette.warning
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: warning.shown
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignRight
                        font: Theme.font.caption
                        color: Theme.palette.warning
                        Accessible.ignored: true
                    }
                }
                PrimaryButtonStyle {
                    large: true
                    text: root.flow.continueTitle
                    systemImage: root.flow.continueSymbol
                    Accessible.name: root.flow.continueAccessibleName
                    Accessible.onPressAction: root.flow.goNext()
                    onClicked: root.flow.goNext()
                }
            }

            MadeInOrveskCredit {
                Layout.alignment: Qt.AlignHCenter
                visible: root.flow.step === 0
                emphasis: "tertiary"
            }
        }
    }

    // Return continues (but types a new line in the practice field of the
    // last page); Escape goes back.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !root.flow.isLastStep
        onActivated: root.flow.goNext()
    }
    Shortcut {
        sequence: "Escape"
        enabled: root.flow.canGoBack
        onActivated: root.flow.goBack()
    }

    readonly property int step: flow.step
    onStepChanged: {
        // Each page starts at its top, wherever the last one was scrolled to.
        scroll.contentY = 0
        pages.replace(null, pageFor(step), {}, Theme.reduceMotion ? StackView.Immediate : StackView.ReplaceTransition)
    }

    function pageFor(step) {
        return [welcome, microphone, accessibility, language, hotkey, download, tryIt][step]
    }

    Component { id: welcome; WelcomeStep {} }
    Component { id: microphone; PermissionStep { kind: "microphone" } }
    Component { id: accessibility; PermissionStep { kind: "accessibility" } }
    Component { id: language; LanguageStep {} }
    Component { id: hotkey; HotkeyStep {} }
    Component { id: download; DownloadStep {} }
    Component { id: tryIt; TryItStep {} }
}
