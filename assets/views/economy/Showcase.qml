import QtQuick
import "../kit"

// A large picture in a halo, among sparkles.
Rectangle {
    id: showcase

    property alias source: picture.source
    property string tone: "yellow"
    property real size: 260

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.lit(Theme.lit(Theme.face(tone)))

    Rectangle {
        anchors { fill: parent; margins: showcase.size * 0.1 }
        radius: width / 2
        color: Theme.lit(Theme.lit(showcase.color))
    }
    Icon { id: picture; anchors.centerIn: parent; size: showcase.size * 0.82 }
    Icon { x: -showcase.size * 0.06; y: showcase.size * 0.04; size: showcase.size * 0.24; source: "sparkle" }
    Icon { x: showcase.size * 0.86; y: showcase.size * 0.66; size: showcase.size * 0.18; source: "sparkle" }
}
