import QtQuick
import "../kit"

// Code hides the buttons that an option has no use for.
Item {
    id: row

    property string label: "Cash"
    property string value: "500"
    property bool editing: false

    width: Theme.contentWidth
    height: 76

    Well { anchors.fill: parent }
    Label { id: name; anchors.verticalCenter: parent.verticalCenter; x: Theme.gap; maximumWidth: less.visible ? 440 : 700; text: row.label }
    Button { id: run; objectName: "runButton"; x: row.width - width; width: 220; height: row.height; tone: row.value === "Off" ? "mist" : "green"; text: row.value || "Run" }
    Button { id: less; objectName: "lessButton"; x: 480; width: 96; height: row.height; tone: "blue"; icon: "minus" }
    Button { id: more; objectName: "moreButton"; x: row.width - width; width: 96; height: row.height; tone: "blue"; icon: "plus" }
    Item {
        anchors { fill: parent; leftMargin: (less.visible ? less.x + less.width : name.x + name.width) + 8; rightMargin: more.visible ? more.width + 8 : Theme.gap }
        visible: !run.visible

        TapArea {
            objectName: "editButton"
            anchors.fill: parent

            Well { anchors.fill: parent; color: Theme.face(row.editing ? "yellow" : "white") }
        }
        Label { anchors { fill: parent; margins: 8 } centered: true; text: row.value }
    }
}
