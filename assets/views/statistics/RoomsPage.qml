import QtQuick
import "../kit"

ScrollList {
    component Heading: Label { x: Theme.smallGap; role: "counter" }
    component Rooms: Grid { columns: 2; spacing: Theme.smallGap }

    spacing: 16

    Slab {
        objectName: "overallProgress"
        width: Theme.contentWidth
        height: 176
        radius: Theme.cardRadius
        tone: "blue"

        Icon { x: Theme.gap; y: 16; size: 132; source: "school" }
        ToneLabel { objectName: "labelText"; x: bar.x; y: 18; height: 64; role: "heading"; tone: "blue"; maximumWidth: 500; term: "StatisticsWholeSchool" }
        ToneLabel { objectName: "valueText"; x: bar.x + bar.width - width; y: 18; height: 64; role: "heading"; tone: "blue"; text: "45.67%" }
        Bar { id: bar; objectName: "bar"; x: 180; y: 92; width: parent.width - x - Theme.margin; height: 48; fillColor: Theme.highlight }
    }
    Heading { term: "StatisticsClassrooms" }
    Rooms { objectName: "classrooms"; Samples { copies: 6; RoomProgress {} } }
    Heading { term: "StatisticsFacilities" }
    Rooms { objectName: "facilities"; Samples { copies: 4; RoomProgress {} } }
}
