import QtQuick
import "../kit"

RoomProgress {
    hue: "blue"

    Label { objectName: "bonusText"; x: parent.width - width - 76; y: 54; height: 40; outlined: true; text: "10%" }
}
