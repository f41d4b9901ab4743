import QtQuick
import "../kit"

// A named switch whose picture and caption follow its state.
Card {
    id: card

    property alias toggleName: toggle.objectName
    property alias term: caption.term
    property string onIcon
    property string offIcon

    width: 400
    height: 290

    Icon { x: Theme.margin; y: Theme.gap; size: 120; source: toggle.checked ? card.onIcon : card.offIcon }
    Label { id: caption; x: 176; y: 56; role: "heading"; maximumWidth: 200 }
    Label {
        x: Theme.margin + Theme.smallGap
        anchors.verticalCenter: toggle.verticalCenter
        term: toggle.checked ? "On" : "Off"
        role: "counter"
        color: toggle.checked ? Theme.gain : Theme.softInk
    }
    Toggle { id: toggle; checked: true; x: card.width - width - Theme.margin; y: 166 }
}
