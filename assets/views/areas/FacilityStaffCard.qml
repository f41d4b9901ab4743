import QtQuick
import "../kit"

// A janitor or a cook, in grey until hired.
Card {
    id: card

    property string name: "Sam Field"
    property string stats: 'Lvl.1 <sprite name="clock">10s'
    property bool premium: false
    property bool vacant: false

    objectName: "facilityStaff"
    height: 212

    StaffFigure {
        objectName: "figure"
        x: 16
        y: 16
        size: 170
        figure: "model:janitor-1"
        tone: card.premium ? "gold" : card.vacant ? "mist" : "teal"
        grayScale: card.vacant ? 0.8 : 0

        Icon { x: parent.width - 44; y: -12; size: 56; visible: card.premium; source: "crown" }
    }
    Label {
        x: 212
        y: 24
        width: 450
        height: 64
        role: "heading"
        color: card.vacant ? Theme.softInk : Theme.ink
        term: card.vacant ? "StaffForHire" : ""
        text: card.name
    }
    Well {
        x: 212
        y: 104
        width: 450
        height: 72
        color: card.vacant ? Theme.groove : Theme.gainGround

        Label { anchors.centerIn: parent; role: "tab"; maximumWidth: parent.width - Theme.gap; text: card.stats }
    }
    CostButton { objectName: "actionButton"; x: 690; y: 31; premium: card.premium }
}
