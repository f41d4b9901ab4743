import QtQuick
import "../kit"

// A striped, scalloped edge.
Item {
    id: awning

    property string tone: "red"
    readonly property int stripes: 11

    implicitHeight: 70
    clip: true

    Repeater {
        model: awning.stripes

        Slab {
            required property int index

            x: index * width
            y: -awning.height
            width: awning.width / awning.stripes
            height: 2 * awning.height
            radius: width / 2
            lip: 8
            tone: index % 2 ? "white" : awning.tone
        }
    }
}
