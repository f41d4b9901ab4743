import QtQuick
import "../kit"

Sheet {
    id: panel

    property string preview: "model:science-room"
    property string description: "Upgrade this classroom to teach more science!"
    property string benefit: '<sprite name="students"> +9 students'
    property string requirements: '<sprite name="star"> 15   <sprite name="clock"> 1m'

    title: "Science"
    icon: "flask"
    sheetHeight: introduction.height + 590

    Card {
        id: introduction

        height: panel.benefit ? 540 : 430

        Portrait { x: 20; y: 20; width: 480; height: 380; tone: panel.tone; source: panel.preview }
        Paragraph { x: 528; y: 28; width: 452; height: 364; role: "counter"; text: panel.description }
        Well {
            x: 20
            y: 416
            width: parent.width - 2 * x
            height: 94
            visible: panel.benefit !== ""
            color: Theme.gainGround

            Label { anchors.centerIn: parent; maximumWidth: parent.width - Theme.margin; role: "tab"; text: panel.benefit }
        }
    }
    Well {
        id: needs

        y: introduction.height + Theme.gap
        width: parent.width
        height: 156

        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 10; term: "Required"; color: Theme.accentInk }
        Label {
            anchors { fill: parent; margins: Theme.gap; topMargin: 54; bottomMargin: Theme.smallGap }
            role: "counter"
            centered: true
            text: panel.requirements
        }
    }
    PriceButton {
        objectName: "startBuildButton"
        anchors { horizontalCenter: parent.horizontalCenter; top: needs.bottom; topMargin: Theme.gap }
        width: 520
        term: "Build"
        price: '<sprite name="coin"> 400'
    }
}
