import QtQuick
import "../kit"

// The headteacher looks over the top of her speech plate. A tap anywhere goes on.
Item {
    id: dialog

    anchors.fill: parent

    TapArea { objectName: "tutorialContinueButton"; anchors.fill: parent }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 760
        opacity: Theme.dimmerOpacity
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.8; color: Theme.dimmer }
        }
    }

    // Panels in the middle of the screen keep above her head.
    readonly property real topEdge: {
        [visible, width, height, speaker.y, speaker.scale]
        return visible ? speaker.mapToItem(null, 0, -speaker.rise).y : Infinity
    }

    onTopEdgeChanged: Clearance.tutorialTop = topEdge
    Component.onDestruction: Clearance.tutorialTop = Infinity

    SafeArea {
        Item {
            id: speaker

            // How far the portrait stands above the plate.
            readonly property real rise: 400

            objectName: "speaker"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            width: Theme.contentWidth
            height: 330
            transformOrigin: Item.Bottom

            NumberAnimation on scale { running: dialog.visible; from: 0.8; to: 1; duration: 250; easing.type: Easing.OutBack }

            Rectangle {
                x: 30
                y: -300
                width: 380
                height: width
                radius: width / 2
                color: Theme.face("yellow")
                border { color: Theme.rim; width: 10 }
            }
            Icon {
                x: -110
                y: -speaker.rise
                size: 660
                source: "model:headteacher"

                SequentialAnimation on rotation {
                    running: dialog.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: -1.5; to: 1.5; duration: 1400; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 1.5; to: -1.5; duration: 1400; easing.type: Easing.InOutSine }
                }
            }

            Slab {
                anchors.fill: parent
                tone: "cream"
                color: Theme.sheet
                radius: Theme.sheetRadius
                lip: 14
                rim: 6

                Paragraph {
                    objectName: "dialogText"
                    anchors { fill: parent; margins: 48; topMargin: 44; bottomMargin: 36; rightMargin: 120 }
                    role: "counter"
                    centered: false
                    term: "TutorialIntroduction1Welcome"
                }
                Icon {
                    property real hop: 0

                    x: parent.width - 108
                    y: parent.height - 100 - hop
                    size: 72
                    source: "pointer"
                    rotation: -90

                    SequentialAnimation on hop {
                        running: dialog.visible
                        loops: Animation.Infinite
                        NumberAnimation { from: 0; to: 15; duration: 1000 }
                        NumberAnimation { to: 0; duration: 300 }
                        NumberAnimation { to: 15; duration: 300 }
                        NumberAnimation { to: 0; duration: 300 }
                    }
                }
            }

            Slab {
                x: 420
                y: -58
                width: name.width + 2 * Theme.margin
                height: 88
                tone: "purple"
                lip: 8
                rim: 6

                ToneLabel { id: name; anchors.centerIn: parent; tone: "purple"; role: "tab"; maximumWidth: 470; term: "Headteacher" }
            }
        }
    }
}
