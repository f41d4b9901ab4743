import QtQuick
import QtQuick.Layouts
import "../kit"

// A figure over a thin bar. The cells of a row share its width.
Item {
    property string hue: "green"

    implicitWidth: 80
    implicitHeight: 64
    Layout.fillWidth: true

    Label { objectName: "valueText"; width: parent.width; height: 42; centered: true; text: "57" }
    Bar {
        objectName: "bar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
        height: 16
        light: true
        fillColor: Theme.face(parent.hue)
    }
}
