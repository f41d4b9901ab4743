import QtQuick

// A picture on a coloured ground with a halo.
Rectangle {
    id: portrait

    property alias source: picture.source
    property alias tint: picture.tint
    property alias grayScale: picture.grayScale
    property string tone: "teal"
    property real size: 194

    implicitWidth: size
    implicitHeight: size
    radius: Theme.smallRadius
    color: Theme.lit(Theme.lit(Theme.face(tone)))

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.82
        height: width
        radius: width / 2
        color: Theme.lit(Theme.lit(portrait.color))
    }
    Icon {
        id: picture

        anchors { fill: parent; margins: source.startsWith("model:") ? 4 : portrait.height * 0.16 }
    }
}
