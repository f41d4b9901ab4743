import QtQuick
import "../kit"

// One side of a conflict. Its button goes below the figures.
Card {
    id: card

    default property alias action: footer.data
    property string term: "ThisDevice"
    property string icon: "phone"
    property string accent: "teal"
    property string created
    property string lastModified
    property string totalPlayed

    component Figure: Column {
        property alias term: caption.term
        property alias text: value.text

        width: parent.width

        Label { id: caption; width: parent.width; role: "stat"; color: Theme.softInk; centered: true }
        Label { id: value; width: parent.width; height: 50; role: "tab"; centered: true }
    }

    implicitWidth: 400
    implicitHeight: lines.height + 2 * Theme.gap + lip

    Column {
        id: lines

        x: Theme.gap
        y: Theme.gap
        width: card.width - 2 * Theme.gap
        spacing: Theme.smallGap

        Portrait { width: parent.width; height: 120; tone: card.accent; source: card.icon }
        Label { width: parent.width; role: "counter"; centered: true; term: card.term }
        Figure { term: "DateCreated"; text: card.created }
        Figure { term: "LastModified"; text: card.lastModified }
        Figure { term: "TotalPlayTime"; text: card.totalPlayed }
        Column { id: footer; width: parent.width }
    }
}
