import QtQuick
import "../kit"

// A star for every prestige level; those not yet reached are grey.
Row {
    id: stars

    property int level: 2
    property real size: 56

    spacing: 4

    Repeater {
        model: 5

        Icon {
            required property int index

            source: "star"
            size: stars.size
            grayScale: index < stars.level ? 0 : 1
            opacity: index < stars.level ? 1 : 0.35
        }
    }
}
