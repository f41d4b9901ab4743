import QtQuick
import "../kit"

Card {
    width: parent ? parent.width : Theme.contentWidth
    height: 74
    radius: Theme.smallRadius
    lip: 6

    Icon { objectName: "subjectIcon"; anchors.verticalCenter: parent.verticalCenter; x: 16; size: 60; source: "book" }
    Label { objectName: "subjectText"; x: 110; y: 4; maximumWidth: 300; text: "Literature" }
    Bar { objectName: "scoreBar"; x: 110; y: 42; width: 310; height: 20; light: true; fillColor: Theme.face("gold") }
    Label {
        objectName: "scoreText"
        anchors { verticalCenter: parent.verticalCenter; right: parent.right; rightMargin: 146 }
        role: "price"
        maximumWidth: 240
        text: "47.9<size=42>/100</size>"
    }
    Label {
        objectName: "scoreChangeText"
        anchors { verticalCenter: parent.verticalCenter; right: parent.right; rightMargin: Theme.gap }
        role: "tab"
        maximumWidth: 110
        text: "+12.5"
    }
}
