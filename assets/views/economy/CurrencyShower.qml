import QtQuick
import "../kit"

// As `progress` runs from 0 to 1, icons burst out of the middle and then fly to the target, one after the other.
Item {
    id: shower

    property string icon: "coin"
    property real progress: 0
    readonly property real duration: 1.3
    readonly property int count: 16
    readonly property real burst: 1 - Math.pow(1 - Math.min(1, progress / 0.3), 3)

    anchors.fill: parent
    visible: progress > 0 && progress < 1

    Item { id: target; objectName: "target" }
    Repeater {
        model: shower.count

        Icon {
            required property int index
            // The golden angle spreads them evenly.
            readonly property real angle: index * 2.4
            readonly property real reach: 64 * Math.sqrt(index + 1) * shower.burst
            readonly property real flight: Math.pow(Math.max(0, shower.progress - 0.3 - 0.35 * index / shower.count) / 0.35, 2)

            x: (shower.width / 2 + Math.cos(angle) * reach) * (1 - flight) + target.x * flight - size / 2
            y: (shower.height / 2 + Math.sin(angle) * reach) * (1 - flight) + target.y * flight - size / 2
            visible: flight < 1
            scale: shower.burst
            rotation: 20 * Math.sin(angle + 8 * shower.progress)
            source: shower.icon
            size: 92
        }
    }
}
