import QtQuick

// The round button of the HUD, with an optional caption across its foot. A Badge inside it finds its corner.
Pressable {
    id: button

    property alias icon: picture.source
    property alias text: caption.text
    property alias term: caption.term
    property string tone: "blue"
    property real size: 136

    implicitWidth: size
    implicitHeight: size + 8

    Slab {
        anchors.fill: parent
        tone: button.interactable ? button.tone : "grey"
        radius: button.size / 2
        lip: Math.min(12, button.size / 9)
        rim: 6
        shadowed: true

        Icon {
            id: picture

            objectName: "icon"
            anchors.centerIn: parent
            size: button.size * 0.66
            grayScale: button.interactable ? 0 : 0.6
        }
    }
    Label {
        id: caption

        objectName: "caption"
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.size - 10
        outlined: true
        maximumWidth: button.size + Theme.margin
    }
}
