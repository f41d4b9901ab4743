import QtQuick
import "../kit"

Item {
    id: option

    property string text: "English"
    property bool selected: false

    width: parent.width
    height: 132

    Button { objectName: "languageButton"; anchors.fill: parent; visible: !option.selected; text: option.text; tone: "blue" }
    Card {
        anchors.fill: parent
        visible: option.selected
        tone: "yellow"

        Icon { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: 76; source: "check" }
        Label { anchors.centerIn: parent; text: option.text; role: "counter" }
    }
}
