import QtQuick

// Dims everything behind a panel and takes the taps beside it.
TapArea {
    property bool dimmed: true

    objectName: "closeBackground"
    anchors.fill: parent
    opacity: Theme.dimmerOpacity
    sound: ""

    Rectangle {
        anchors.fill: parent
        visible: parent.dimmed
        color: Theme.dimmer
    }
}
