// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.HUD

// The floating display's card: status line with the elapsed time, the
// language and the two controls; the waveform or the processing band; the
// live transcript. HUDViewModel decides what shows; this only draws it. The
// transparent margin around the card holds its shadows.
Item {
    id: root

    required property QtObject coordinator
    required property QtObject settings
    readonly property bool reduceMotion: Theme.reduceMotion
    readonly property real margin: 34
    // The slots animate changes, not what the display first comes up with.
    property bool completed: false
    Component.onCompleted: completed = true

    // A right-to-left interface language mirrors the card.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    implicitWidth: card.width + 2 * margin
    implicitHeight: card.height + 2 * margin

    HUDViewModel {
        id: vm
        coordinator: root.coordinator
        settings: root.settings
    }

    function tone(role) {
        return role === "accent" ? Theme.current.accent : Theme.palette[role];
    }
    function motion(duration) {
        return root.reduceMotion ? 0 : duration;
    }

    readonly property color statusColor: tone(vm.statusTone)

    // While the waveform moves, the dot's pulse and the caret's blink step
    // with its ticks (30 a second) instead of animating on their own: the
    // display then draws one frame a tick rather than one for each motion
    // at the screen's rate. -1: they animate on their own.
    readonly property bool paced: waveformSlot.item !== null && vm.listening && !root.reduceMotion
    property real motionTime: -1
    property double motionOrigin: 0
    onPacedChanged: {
        motionOrigin = Date.now();
        motionTime = paced ? 0 : -1;
    }
    Connections {
        target: root.paced ? waveformSlot.item.meter : null
        function onTicked() { root.motionTime = Date.now() - root.motionOrigin; }
    }

    ShadowItem {
        x: card.x - extent
        y: card.y - extent
        width: card.width + 2 * extent
        height: card.height + 2 * extent
        cornerRadius: 24
        blur: 22
        offsetY: 9
        color: Qt.rgba(0, 0, 0, 0.12)
    }
    ShadowItem {
        x: card.x - extent
        y: card.y - extent
        width: card.width + 2 * extent
        height: card.height + 2 * extent
        cornerRadius: 24
        blur: 11
        color: Qt.alpha(Theme.palette.signal, 0.16)
        opacity: vm.listening ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: root.motion(Theme.motion.gentle) } }
    }

    Item {
        id: card
        objectName: "card"
        x: root.margin
        y: root.margin
        width: 380
        height: column.implicitHeight + 24

        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Dictation")
        Accessible.description: vm.accessibilitySummary

        RoundedTranslucentFill {
            anchors.fill: parent
            material: "hudWindow"
            blending: "behindWindow"
            cornerRadius: 24
        }
        Rectangle {
            anchors.fill: parent
            radius: 24
            color: Theme.palette.signalSoft
            opacity: vm.listening ? 0.22 : 0
            Behavior on opacity { NumberAnimation { duration: root.motion(Theme.motion.gentle) } }
        }
        GradientRim {
            anchors.fill: parent
            cornerRadius: 24
            topColor: Theme.palette.highlight
            bottomColor: "transparent"
        }
        Rectangle {
            anchors.fill: parent
            radius: 24
            color: "transparent"
            border.width: 1
            border.color: vm.listening ? Qt.alpha(Theme.palette.signal, 0.3) : Theme.palette.hairline
            Behavior on border.color { ColorAnimation { duration: root.motion(Theme.motion.gentle) } }
        }

        ColumnLayout {
            id: column
            x: 20
            y: 12
            width: parent.width - 40
            spacing: 8

            RowLayout {
                id: statusLine
                Layout.fillWidth: true
                spacing: 8

                StatusDot {
                    color: root.statusColor
                    pulsing: vm.dotPulsing
                    pulseTime: root.motionTime
                    Accessible.ignored: true
                }
                Text {
                    objectName: "statusWord"
                    text: vm.statusWord
                    font: Theme.font.headline
                    color: root.statusColor
                    Behavior on color { ColorAnimation { duration: root.motion(Theme.motion.quick) } }
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
                Text {
                    objectName: "elapsed"
                    text: vm.elapsedText
                    font.family: Theme.font.metadata.family
                    font.pixelSize: Theme.font.metadata.pixelSize
                    font.weight: Theme.font.metadata.weight
                    font.letterSpacing: 0.4
                    color: Theme.palette.inkTertiary
                    Accessible.ignored: true
                }
                Chip {
                    text: vm.languageCode
                    systemImage: "globe"
                    tint: root.tone(vm.languageTone)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: vm.languageAccessibleName
                }
                RowLayout {
                    Layout.leftMargin: 4
                    spacing: 8

                    HUDControlButton {
                        systemImage: "xmark"
                        tint: Theme.palette.danger
                        prominent: false
                        tooltip: vm.cancelTooltip
                        accessibleName: vm.cancelAccessibleName
                        reduceMotion: root.reduceMotion
                        onClicked: vm.cancel()
                    }
                    HUDControlButton {
                        systemImage: "stop.fill"
                        tint: Theme.current.accent
                        prominent: true
                        tooltip: vm.stopTooltip
                        accessibleName: vm.stopAccessibleName
                        reduceMotion: root.reduceMotion
                        onClicked: vm.stop()
                    }
                }
            }

            // The meter slot: the waveform while listening, the band while processing.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 24
                visible: vm.showsWaveform || vm.showsProcessing
                Accessible.ignored: true

                Loader {
                    id: waveformSlot
                    anchors.fill: parent
                    active: vm.showsWaveform
                    onLoaded: if (root.completed && !root.reduceMotion) waveformIn.restart()
                    SlotTransition { id: waveformIn; target: waveformSlot }
                    sourceComponent: WaveformMeter {
                        peak: vm.levelPeak
                        rms: vm.levelRms
                        listening: vm.listening
                        reduceMotion: root.reduceMotion
                    }
                }
                Loader {
                    id: processingSlot
                    anchors.fill: parent
                    active: vm.showsProcessing
                    onLoaded: if (root.completed && !root.reduceMotion) processingIn.restart()
                    SlotTransition { id: processingIn; target: processingSlot }
                    sourceComponent: ProcessingIndicator {
                        tint: root.statusColor
                        reduceMotion: root.reduceMotion
                    }
                }
            }

            // The transcript row: newest words kept, oldest cut at the head.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(24, vm.showsWarmUp ? warmUp.implicitHeight : transcript.implicitHeight)
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Transcript")
                Accessible.description: vm.transcriptAccessibleValue

                WarmUpIndicator {
                    id: warmUp
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: vm.showsWarmUp
                    reduceMotion: root.reduceMotion
                }
                // Laid out for left-to-right text and mirrored as a whole for
                // right-to-left text, whatever the interface's direction, so
                // the caret stays after the last word.
                Item {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: transcript.height
                    visible: !vm.showsWarmUp
                    LayoutMirroring.enabled: vm.transcriptRightToLeft
                    LayoutMirroring.childrenInherit: true

                    Text {
                        id: transcript
                        objectName: "transcript"
                        anchors.left: parent.left
                        anchors.right: caret.visible ? caret.left : parent.right
                        anchors.rightMargin: caret.visible ? 4 : 0
                        horizontalAlignment: Text.AlignLeft
                        // Arabic and other non-Latin text is set in a face that has it.
                        readonly property font face: Theme.transcriptFont(vm.transcriptText)
                        text: HUDLooks.transcriptTail(vm.transcriptText, face, width, 2)
                        font: face
                        color: root.tone(vm.transcriptTone)
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        maximumLineCount: 2
                        lineHeightMode: Text.FixedHeight
                        lineHeight: transcriptMetrics.height + 3
                        Accessible.ignored: true

                        FontMetrics {
                            id: transcriptMetrics
                            font: transcript.face
                        }
                    }
                    TranscriptCaret {
                        id: caret
                        objectName: "caret"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.topMargin: 2
                        visible: vm.showsCaret
                        reduceMotion: root.reduceMotion
                        blinkTime: root.motionTime
                    }
                }
            }
        }
    }
}
