import QtQuick
import "../kit"

Dialog {
    id: panel

    property bool hasNextIncrease: true
    property bool hasPermanentBonus: false

    component Figure: Card {
        property alias icon: picture.source
        property alias term: caption.term

        width: (panel.pageWidth - Theme.gap) / 2
        height: 214

        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: 68 }
        Label { id: caption; x: Theme.gap; y: 74; width: parent.width - 2 * x; centered: true; color: Theme.softInk }
        Label { objectName: "value"; x: Theme.gap; y: 102; width: parent.width - 2 * x; height: 74; centered: true; role: "title"; text: "128.5" }
        Label { objectName: "change"; x: Theme.gap; y: 160; width: parent.width - 2 * x; centered: true; role: "tab"; text: "+12" }
    }
    component Note: Well {
        property alias term: caption.term

        width: panel.pageWidth
        height: 66

        Label { id: caption; anchors.verticalCenter: parent.verticalCenter; x: Theme.gap; maximumWidth: 560 }
        Label {
            objectName: "value"
            anchors { verticalCenter: parent.verticalCenter; right: parent.right; rightMargin: Theme.gap }
            role: "tab"
            text: "150"
        }
    }

    term: "ExamResults"
    tone: "teal"
    spacing: Theme.gap

    Row {
        spacing: Theme.gap

        Figure { objectName: "reputation"; icon: "star"; term: "ExamReputation" }
        Figure { objectName: "funding"; icon: "coins_2"; term: "ExamFunding" }
    }
    Note { objectName: "nextIncrease"; visible: panel.hasNextIncrease; term: "ExamNextFunding" }
    Note { objectName: "permanentBonus"; visible: panel.hasPermanentBonus; term: "ExamPermanentBonus"; color: Theme.gainGround }
    Column {
        objectName: "subjects"
        width: panel.pageWidth
        spacing: Theme.smallGap

        Samples { copies: 6; ExamSubjectLine {} }
    }
    Button { objectName: "okButton"; height: 116; term: "ExamContinue" }
}
