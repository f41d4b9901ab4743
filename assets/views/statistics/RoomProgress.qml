import QtQuick
import "../kit"

// A picture, a name and a share of something. Two fit side by side.
Card {
    id: card

    property string hue: "teal"
    property alias picture: portrait.source

    implicitWidth: (Theme.contentWidth - Theme.smallGap) / 2
    implicitHeight: 148
    radius: Theme.buttonRadius
    lip: 8

    Portrait { id: portrait; x: 12; y: 12; size: 116; tone: card.hue; source: "flask" }
    Label { objectName: "labelText"; x: bar.x; y: 8; height: 46; role: "tab"; maximumWidth: bar.width; text: "Science" }
    Label { objectName: "valueText"; x: bar.x; y: 54; height: 40; color: Theme.softInk; text: "45.67%" }
    Bar {
        id: bar
        objectName: "bar"
        x: 146
        y: 100
        width: card.width - x - Theme.gap
        height: 24
        light: true
        fillColor: Theme.face(card.hue)
    }
    Icon { x: card.width - width - 20; y: 50; size: 46; visible: bar.value >= 1; source: "crown" }
}
