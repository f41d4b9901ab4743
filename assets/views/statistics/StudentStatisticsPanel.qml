import QtQuick
import "../kit"

Sheet {
    term: "Statistics"
    icon: "student"

    Column {
        width: parent.width
        spacing: Theme.gap

        Pager {}
        Paragraph { objectName: "studentText"; width: parent.width; role: "heading"; text: "Student" }
        Row {
            spacing: Theme.margin

            Column { objectName: "stats"; Samples { SingleStat {} } }
            Label { objectName: "studyBonusText"; anchors.verticalCenter: parent.verticalCenter; maximumWidth: 460; text: "Total Study Bonus: 10%" }
        }
        Grid { objectName: "knowledge"; columns: 2; spacing: Theme.smallGap; Samples { copies: 4; SingleStat {} } }
    }
}
