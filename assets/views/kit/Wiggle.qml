import QtQuick

// Makes its children hop, stretch and sway, rest, and start over, for as long as they are shown.
Item {
    id: wiggle

    property bool running: true
    property real positionYMax: 14
    property real scaleXMax: 0.92
    property real scaleYMax: 1.18
    property real rotationMax: 14
    property int duration: 600
    property int repeatDelay: 2400

    // Each curve gives the share of its maximum, and ends at rest.
    property real time: 0
    readonly property real hop: Math.sin(Math.PI * time)
    readonly property real sway: hop * Math.sin(4 * Math.PI * time)

    transform: [
        Scale {
            origin { x: wiggle.width / 2; y: wiggle.height }
            xScale: 1 + (wiggle.scaleXMax - 1) * wiggle.hop
            yScale: 1 + (wiggle.scaleYMax - 1) * wiggle.hop
        },
        Translate { y: -wiggle.positionYMax * wiggle.hop }
    ]
    rotation: rotationMax * sway

    SequentialAnimation on time {
        running: wiggle.running && wiggle.visible
        loops: Animation.Infinite
        onStopped: wiggle.time = 0

        NumberAnimation { from: 0; to: 1; duration: wiggle.duration }
        // A PauseAnimation would make Qt wait on the wall clock instead of our frames.
        NumberAnimation { from: 1; to: 1; duration: wiggle.repeatDelay }
    }
}
