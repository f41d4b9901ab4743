import QtQuick
import "../kit"

Item {
    id: widget

    property alias text: button.text
    property real fill: 0.25
    property bool prominent: false
    readonly property real jumpHeight: 40
    readonly property real jumpDuration: 0.9
    readonly property int jumpVibrato: 6
    readonly property real jumpElasticity: 0.3

    width: button.width
    height: button.height

    Item {
        objectName: "jumper"
        anchors.fill: parent

        Icon {
            anchors.centerIn: parent
            visible: !widget.prominent
            size: 176
            source: "disc"
            tint: Theme.darkGroove

            Icon { anchors { fill: parent; margins: 3 } source: "disc"; tint: Theme.face("green"); fill: widget.fill }
        }
        RoundButton {
            id: button

            objectName: "adBoostButton"
            tone: widget.prominent ? "purple" : "gold"
            icon: "rocket"
            text: "Boost"
        }
        Chip {
            objectName: "profitPercent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -44
            text: "+50%"
            color: Theme.lip("green")
        }
    }
}
