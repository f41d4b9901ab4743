import QtQuick

// A notification dot on the top right corner of its parent. It asks for attention with a hop every few seconds.
Item {
    id: badge

    property alias text: caption.text
    property string tone: "red"
    property bool wiggles: true

    x: parent ? parent.width - width + 14 : 0
    y: -10
    z: 1
    implicitWidth: Math.max(implicitHeight, caption.width + Theme.gap)
    implicitHeight: 54

    Wiggle {
        anchors.fill: parent
        running: badge.wiggles

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.face(badge.tone)
            border { color: Theme.rim; width: 5 }
        }
        Label {
            id: caption

            anchors.centerIn: parent
            text: "!"
            color: Theme.lightInk
        }
    }
}
