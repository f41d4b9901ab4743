import QtQuick
import "../kit"

// The headteacher looks over the top of her speech plate. A tap anywhere goes on.
Item {
    id: dialog

    property bool compact: false

    anchors.fill: parent

    // A panel that nothing may come over or beside (the lost folder's) has the screen to itself while it shows.
    readonly property bool shown: visible && !Clearance.alone

    TapArea { objectName: "tutorialContinueButton"; anchors.fill: parent; visible: dialog.shown }

    Rectangle {
        visible: dialog.shown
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
        [shown, width, height, speaker.y, speaker.scale, speaker.rise]
        return shown ? speaker.mapToItem(null, 0, -speaker.rise).y : Infinity
    }

    onTopEdgeChanged: Clearance.tutorialTop = topEdge
    Component.onDestruction: Clearance.tutorialTop = Infinity

    SafeArea {
        visible: dialog.shown

        Item {
            id: speaker

            // How far the portrait, or the name over the plate, stands above the plate.
            readonly property real rise: dialog.compact ? 58 : 400

            objectName: "speaker"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            width: Theme.contentWidth
            height: 330
            transformOrigin: Item.Bottom

            NumberAnimation on scale { running: dialog.visible; from: 0.8; to: 1; duration: 250; easing.type: Easing.OutBack }

            // Over a panel she stands inside her plate, smaller, so as to hide as little of the panel as she can.
            Item {
                id: portrait

                readonly property real share: dialog.compact ? 220 / 380 : 1

                x: dialog.compact ? 24 : 30
                y: dialog.compact ? -40 : -300
                z: dialog.compact ? 1 : 0
                width: dialog.compact ? 260 : 380
                height: dialog.compact ? speaker.height - 14 + 40 : 380
                clip: dialog.compact

                Rectangle {
                    id: halo

                    x: dialog.compact ? 20 : 0
                    y: dialog.compact ? 70 : 0
                    width: 380 * portrait.share
                    height: width
                    radius: width / 2
                    color: Theme.face("yellow")
                    border { color: Theme.rim; width: 10 * portrait.share }
                }
                Icon {
                    x: halo.x - 140 * portrait.share
                    y: halo.y - 100 * portrait.share
                    size: 660 * portrait.share
                    source: "model:headteacher"

                    SequentialAnimation on rotation {
                        running: dialog.visible
                        loops: Animation.Infinite
                        NumberAnimation { from: -1.5; to: 1.5; duration: 1400; easing.type: Easing.InOutSine }
                        NumberAnimation { from: 1.5; to: -1.5; duration: 1400; easing.type: Easing.InOutSine }
                    }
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
                    anchors { fill: parent; margins: 48; leftMargin: dialog.compact ? 300 : 48; topMargin: 44; bottomMargin: 36; rightMargin: 120 }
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
                x: dialog.compact ? 300 : 420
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
