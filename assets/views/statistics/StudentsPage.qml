import QtQuick
import QtQuick.Layouts
import "../kit"

Item {
    Pager { id: pager }
    Icon { anchors.verticalCenter: averages.verticalCenter; x: 8; size: 84; source: "students" }
    Label {
        anchors.verticalCenter: averages.verticalCenter
        x: 106
        role: "tab"
        maximumWidth: averages.x - x - Theme.smallGap
        term: "StatisticsAverage"
    }
    RowLayout {
        id: averages
        objectName: "classAverages"
        anchors { top: pager.bottom; topMargin: 16; right: parent.right; rightMargin: Theme.smallGap }
        width: 624
        height: 132
        spacing: 6

        Samples { copies: 7; ColumnHead {} }
    }
    ScrollList {
        objectName: "students"
        anchors { top: averages.bottom; topMargin: 18; bottom: parent.bottom }
        width: parent.width
        spacing: 10

        Samples { copies: 9; StudentRow {} }
    }
}
