import QtQuick
import "../kit"

// One class's average of one stat. Three fit side by side.
Card {
    id: card

    property string hue: "teal"

    implicitWidth: (Theme.contentWidth - 2 * Theme.smallGap) / 3
    implicitHeight: 100
    radius: Theme.smallRadius
    lip: 6

    Label { objectName: "labelText"; x: 20; y: 10; height: 44; role: "stat"; maximumWidth: 170; text: "Class A" }
    Label { objectName: "valueText"; x: card.width - width - 20; y: 10; height: 44; role: "tab"; maximumWidth: 112; text: "57.3" }
    Bar { objectName: "bar"; x: 20; y: 60; width: card.width - 2 * x; height: 20; light: true; fillColor: Theme.face(card.hue) }
}
