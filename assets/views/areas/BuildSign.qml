import QtQuick
import "../kit"

// What floats over a building site, and over a classroom without a teacher.
Item {
    id: site

    property string sortingLayer: "Default"
    // Its buttons, and the mark that is part of the room, stand over the world's labels.
    z: 1
    property string status: "NotConstructed"
    property string description: "Science"
    property bool canBuild: false
    property bool showsRequirement: false
    property string requirement
    property bool canSkip: true
    property bool offersAdvert: false
    property bool coolsDown: false
    // What the sign shows around its place, for keeping it clear of the HUD.
    readonly property rect box: {
        if (status === "NotConstructed") {
            const half = Math.max(68, sitePlate.width / 2, showsRequirement ? requirementChip.width / 2 : 0)
            return Qt.rect(-half, -72, 2 * half, showsRequirement ? 268 : 196)
        }
        if (status === "UnderConstruction") {
            const half = Math.max(210, canSkip ? skipRow.width / 2 : 0)
            return Qt.rect(-half, -56, 2 * half, canSkip ? 230 : 112)
        }
        if (status === "CanInaugurate") {
            const half = Math.max(68, readyPlate.width / 2)
            return Qt.rect(-half, -72, 2 * half, 196)
        }
        return Qt.rect(0, 0, 0, 0)
    }

    component Pulse: Item {
        id: pulse

        property bool running: true

        SequentialAnimation on scale {
            running: pulse.running && pulse.visible
            loops: Animation.Infinite
            onStopped: pulse.scale = 1

            NumberAnimation { from: 1; to: 1.3; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.3; to: 1; duration: 500; easing.type: Easing.InOutSine }
        }
    }
    component Plate: Slab {
        id: plate

        property alias text: caption.text
        property alias term: caption.term
        // The words belong to the sign's button: a tap on them is a tap on it, not on the room that lies behind.
        property alias tapName: tap.objectName
        // The button above them, centred on the sign's place. Where its box reaches into the plate the taps stay its
        // own, as they are where a tutorial lets only the button be tapped.
        property Item button

        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        width: caption.width + 2 * Theme.margin
        height: 68
        tone: "cream"
        radius: Theme.smallRadius
        lip: 8
        shadowed: true

        Label { id: caption; anchors.centerIn: parent; role: "tab"; maximumWidth: 340 }
        TapArea {
            id: tap

            // It swells with its pulse.
            readonly property size buttonSize: Qt.size(plate.button.width * plate.button.parent.scale,
                                                       plate.button.height * plate.button.parent.scale)

            anchors.fill: parent
            hole: Qt.rect((width - buttonSize.width) / 2, -plate.y - buttonSize.height / 2, buttonSize.width,
                          buttonSize.height)
            holeRadius: buttonSize.width / 2
        }
    }

    Item {
        objectName: "sign"

        ClearOfHud {
            box: site.box

            Item {
                visible: site.status === "NotConstructed"

                Pulse {
                    running: site.canBuild

                    RoundButton {
                        id: buildButton

                        objectName: "buildButton"
                        anchors.centerIn: parent
                        tone: site.canBuild ? "green" : "blue"
                        icon: "hammer"
                    }
                }
                Plate { id: sitePlate; text: site.description; tapName: "buildLabel"; button: buildButton }
                Chip {
                    id: requirementChip

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 134
                    height: 62
                    visible: site.showsRequirement
                    role: "label"
                    color: Theme.darkGroove
                    text: site.requirement

                    TapArea { objectName: "requirementLabel"; anchors.fill: parent }
                }
            }
            Item {
                visible: site.status === "UnderConstruction"

                Slab {
                    anchors.centerIn: parent
                    width: 372
                    height: 84
                    tone: "cream"
                    radius: Theme.cardRadius
                    lip: 8
                    shadowed: true

                    // It has nothing to open, and keeps its taps from the room behind.
                    TapArea { anchors.fill: parent }
                    Bar {
                        objectName: "timeIndicator"
                        anchors.verticalCenter: parent.verticalCenter
                        x: 72
                        width: 284
                        height: 52
                        fillColor: Theme.face("gold")
                        text: "12m 30s"
                    }
                    Wiggle {
                        objectName: "buildHammer"
                        x: -24
                        y: -14
                        width: 96
                        height: 96
                        repeatDelay: 400

                        Icon { size: parent.width; source: "hammer" }
                        // It reaches out of the plate, and keeps its taps from the room behind as the plate does.
                        TapArea { anchors.fill: parent }
                    }
                }
                Row {
                    id: skipRow

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 62
                    visible: site.canSkip
                    spacing: Theme.smallGap

                    VideoButton {
                        objectName: "skipAdButton"
                        visible: site.offersAdvert && !site.coolsDown
                        width: 250
                        height: 112
                        role: "label"
                        term: "SkipBuildTime"
                    }
                    Button {
                        objectName: "skipCooldownButton"
                        visible: site.coolsDown
                        width: 250
                        height: 112
                        role: "label"
                        icon: "video"
                    }
                    CostButton { objectName: "finishButton"; width: 250; height: 112; premium: true }
                }
            }
            Item {
                visible: site.status === "CanInaugurate"

                Pulse {
                    RoundButton {
                        id: readyButton

                        objectName: "buildReadyButton"
                        anchors.centerIn: parent
                        tone: "gold"
                        icon: "scissors"
                    }
                }
                Plate { id: readyPlate; term: "BuildReady"; tapName: "buildReadyLabel"; button: readyButton }
            }
        }
    }
    Bubble {
        objectName: "staffMissing"
        visible: false
        width: 120
        height: 128
        source: "teacher"

        Badge {}
        // The mark is part of the room: a tap on it is a tap on the room, which makes its own sound.
        TapArea { objectName: "staffMissingButton"; anchors.fill: parent; sound: "" }
    }
}
