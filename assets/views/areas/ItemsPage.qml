import QtQuick
import "../kit"

// The selected item's card, over a grid that always has room for every item.
Item {
    id: page

    property string tone: "teal"
    property int itemCount: 8
    property string picture: "model:science-desk"
    property string name: "Lab Desks"
    property string description: "Better desks help every student in the room to learn faster."
    property string level: "Level: 7"
    property real levelShare: 0.4
    property bool premium: false
    property bool affordable: true
    property bool maxed: false

    width: Theme.contentWidth
    height: 694

    Card {
        id: details

        height: 264

        Portrait { x: 20; y: 20; width: 194; height: 214; tone: page.tone; source: page.picture }
        Label { x: 236; y: 10; width: 430; height: 60; role: "heading"; text: page.name }
        Label { id: levelText; x: 236; y: 68; maximumWidth: 220; color: Theme.accentInk; text: page.level }
        Bar {
            anchors { left: levelText.right; leftMargin: 16; verticalCenter: levelText.verticalCenter }
            width: 666 - x
            height: 24
            light: true
            value: page.levelShare
            fillColor: Theme.face("gold")
        }
        Paragraph {
            x: 236
            y: 108
            width: 430
            height: 72
            role: "stat"
            centered: false
            color: Theme.softInk
            text: page.description
        }
        Well {
            x: 236
            y: 184
            width: 430
            height: 56
            color: Theme.gainGround

            Row {
                objectName: "itemStats"
                anchors.centerIn: parent
                spacing: Theme.gap

                Samples { ItemStat {} }
            }
        }
        PriceButton {
            id: upgradeButton

            objectName: "upgradeButton"
            x: 690
            y: 47
            visible: !page.maxed
            tone: !page.affordable ? "mist" : page.premium ? "purple" : "green"
            text: "Upgrade"
            price: '<sprite name="coin"> 1.85K'
        }
        Column {
            anchors.centerIn: upgradeButton
            visible: page.maxed

            Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 130; source: "medal" }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                role: "tab"
                color: Theme.accentInk
                term: "MaxLevel"
                maximumWidth: upgradeButton.width
            }
        }
    }
    Grid {
        readonly property int fittingRows: Math.max(1, Math.round((page.height - y) / 200))
        readonly property real tileWidth: (page.width - (columns - 1) * columnSpacing) / columns

        objectName: "itemGrid"
        y: details.height + Theme.gap
        columns: Math.max(4, Math.ceil(page.itemCount / fittingRows))
        columnSpacing: columns > 4 ? 18 : Theme.gap
        rowSpacing: 20

        Samples { ItemTile { selected: true; affordable: true } }
        Samples { copies: 4; ItemTile {} }
        Samples { copies: page.itemCount - 5; ItemTile { bought: false } }
    }
}
