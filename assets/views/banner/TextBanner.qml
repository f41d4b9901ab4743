import QtQuick
import "../kit"

Item {
    property string sortingLayer: "Overlay"

    anchors.fill: parent
    z: 10

    Slab {
        objectName: "bannerPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.22
        width: Theme.contentWidth - 2 * Theme.margin
        height: message.height + 2 * Theme.margin + lip
        radius: Theme.cardRadius
        tone: "navy"
        shadowed: true

        Paragraph {
            id: message

            objectName: "bannerText"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            role: "tab"
            color: Theme.lightInk
            text: "Not enough coins!"
        }
    }
}
