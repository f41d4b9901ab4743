import QtQuick
import "../kit"

Card {
    id: card

    property bool premium: false
    property string header
    property string description
    property string extra: "1/3"
    property string picture
    // These stand in for the header and the description.
    property alias headerTerm: headerText.term
    property alias descriptionTerm: descriptionText.term

    width: (Theme.contentWidth - Theme.gap) / 2
    height: 490
    tone: premium ? "purple" : "white"

    ToneLabel {
        id: headerText

        x: 20
        y: 10
        width: card.width - 2 * x
        height: 64
        centered: true
        role: "tab"
        tone: card.tone
        text: card.header
    }
    Portrait { id: portrait; x: 20; y: 80; width: 200; height: 220; tone: card.premium ? "gold" : "green"; source: card.picture }
    Paragraph {
        id: descriptionText

        x: 232
        y: portrait.y
        width: card.width - x - 16
        height: 160
        role: "stat"
        color: card.premium ? Theme.lightInk : Theme.ink
        text: card.description
    }
    Chip {
        anchors { horizontalCenter: descriptionText.horizontalCenter; bottom: portrait.bottom }
        role: "label"
        maximumWidth: descriptionText.width
        text: `<sprite name="${card.premium ? "timer" : "calendar"}"> ${card.extra}`
    }
    CostButton { objectName: "hireButton"; x: 20; y: 320; width: card.width - 2 * x; premium: card.premium }
}
