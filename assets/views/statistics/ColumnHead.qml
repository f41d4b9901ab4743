import QtQuick
import QtQuick.Layouts
import "../kit"

// A stat's icon and the class's average, at the head of its column.
Item {
    id: head

    property string hue: "green"

    implicitWidth: 80
    implicitHeight: 132
    Layout.fillWidth: true

    Rectangle { anchors.fill: parent; radius: Theme.smallRadius; color: Qt.alpha(Theme.face(head.hue), 0.25) }
    Label { objectName: "labelText"; y: 2; width: parent.width; height: 66; role: "heading"; centered: true; text: "A" }
    Label { objectName: "valueText"; y: 64; width: parent.width; height: 40; role: "tab"; centered: true; text: "57" }
    Bar {
        objectName: "bar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        height: 14
        light: true
        color: Theme.rim
        fillColor: Theme.face(head.hue)
    }
}
