import QtQuick
import "../kit"

Sheet {
    term: "Statistics"
    icon: "blackboard"
    sheetHeight: 1140
    subtitle: Bar { objectName: "areaProgress"; anchors.fill: parent; fillColor: Theme.highlight; text: "50%" }

    Pager { id: pager }
    ScrollList {
        objectName: "items"
        anchors { fill: parent; topMargin: pager.height + Theme.gap }
        columns: 2
        spacing: Theme.smallGap

        Samples { copies: 8; RoomProgress {} }
    }
}
