import QtQuick
import "../kit"

// A tilted tag that stands out from its ground.
Chip {
    role: "label"
    color: Theme.face("red")
    border { color: Theme.rim; width: 5 }
    height: implicitHeight + Theme.smallGap
    rotation: -6
    antialiasing: true
}
