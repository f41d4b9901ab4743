import QtQuick
import "../kit"

Sheet {
    title: "Science Lab"
    icon: "flask"
    dimmed: false
    subtitle: Bar { width: 650; value: 0.68; fillColor: Theme.highlight; text: "34 / 50" }
    tabs: [
        Tab { objectName: "itemsTab"; icon: "chair"; text: "Equipment"; selected: true },
        Tab { objectName: "staffTab"; icon: "cap"; text: "Teacher" },
        Tab { objectName: "decorTab"; icon: "plant"; text: "Decor" }
    ]

    Card {
        id: details

        objectName: "details"

        Portrait { x: 20; y: 20; source: "model:teacher-3" }
        Label { objectName: "name"; x: 240; y: 18; width: 416; role: "heading"; text: "Lab Desks" }
        Label { objectName: "caption"; x: 240; y: 86; color: Theme.accentInk; text: "Level 7" }
        Bar { objectName: "progress"; x: 366; y: 96; width: 290; height: 24; light: true; fillColor: Theme.face("gold") }
        Well {
            x: 240
            y: 146
            color: Theme.gainGround

            Label {
                anchors.centerIn: parent
                text: '<sprite name="flask"> Science <size=+4>42 <sprite name="go"> <color=#008C08>48</size></color>'
            }
        }
        PriceButton { objectName: "buyButton"; x: 688; y: 38; text: "Upgrade"; icon: "coin"; price: "1,850" }
    }
    ScrollList {
        objectName: "list"
        anchors { fill: parent; topMargin: details.height + Theme.gap + 4 }
        columns: 4

        Samples { GalleryTile { selected: true; upgradable: true } }
        Samples { copies: 6; GalleryTile {} }
        Samples { copies: 5; GalleryTile { locked: true } }
    }
}
