import QtQuick
import "../kit"

// The game's name over a sunny sky.
Item {
    id: screen

    anchors.fill: parent

    TapArea { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.face("blue") }
            GradientStop { position: 0.8; color: Theme.face("lightBlue") }
        }
    }
    Repeater {
        // Across and down, as shares of the screen, and the size.
        model: [[0.02, 0.05, 1.1], [0.74, 0.24, 0.9], [-0.05, 0.33, 0.7]]

        Item {
            required property var modelData

            x: screen.width * modelData[0]
            y: screen.height * modelData[1]
            scale: modelData[2]

            Rectangle { y: 60; width: 330; height: 100; radius: 50; color: Theme.lightInk }
            Rectangle { x: 50; y: 20; width: 120; height: 120; radius: 60; color: Theme.lightInk }
            Rectangle { x: 125; y: -10; width: 150; height: 150; radius: 75; color: Theme.lightInk }
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.5
        width: 2.4 * parent.width
        height: width
        radius: width / 2
        color: Theme.lit(Theme.face("green"))
    }
    Icon {
        anchors { centerIn: parent; verticalCenterOffset: 40 }
        size: 860
        source: "model:town-school"
    }
    ToneLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.13
        text: "Homeroom"
        role: "logo"
        tone: "navy"
    }
}
