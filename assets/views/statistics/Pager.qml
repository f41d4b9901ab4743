import QtQuick
import "../kit"

// A title between two buttons that step through a list.
Item {
    property alias text: title.text

    implicitWidth: Theme.contentWidth
    implicitHeight: 92

    Button { objectName: "previousButton"; width: 150; height: parent.height; tone: "blue"; icon: "left" }
    Label {
        id: title
        objectName: "pageTitle"
        anchors.centerIn: parent
        role: "title"
        maximumWidth: parent.width - 360
        text: "Class A"
    }
    Button { objectName: "nextButton"; x: parent.width - width; width: 150; height: parent.height; tone: "blue"; icon: "right" }
}
