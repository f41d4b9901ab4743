import QtQuick
import "../kit"

// What a prestige does, for the confirmation dialog.
Column {
    id: content

    property int prestigeLevel: 1

    width: 824
    spacing: Theme.gap

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.smallGap

        Portrait { objectName: "thumbnail"; size: 350; source: "model:town-school" }
        Icon { anchors.verticalCenter: parent.verticalCenter; size: 96; source: "go" }
        Portrait { objectName: "thumbnailPrestige"; size: 350; tone: "gold"; source: "model:town-school tier=5" }
    }
    PrestigeStars { anchors.horizontalCenter: parent.horizontalCenter; size: 84; level: content.prestigeLevel }
    Paragraph { term: "PrestigeExplanation" }
    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 124

        Label { objectName: "requiredText"; anchors.centerIn: parent; role: "tab"; centered: true; text: "Required\n420" }
    }
}
