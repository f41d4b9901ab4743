import QtQuick
import "../kit"

Item {
    // In metres.
    property real spread: 0.5
    property real yOffset: 0.5
    property color color: Theme.lightInk

    FloatingText {}
    FloatingText {}
    FloatingText {}
}
