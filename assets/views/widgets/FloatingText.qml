import QtQuick
import "../kit"

Label {
    // In seconds and metres.
    property real floatTime: 2
    property real fadeTime: 1
    property real floatDistance: 0.5

    role: "counter"
    outlined: true
    opacity: 0
}
