import QtQuick
import "../kit"

Sheet {
    component PaleTab: Tab { idleInk: Theme.ink }

    objectName: "statisticsPanel"
    term: "Statistics"
    icon: "stats"
    tone: "navy"
    sheetHeight: 1480
    tabs: [
        PaleTab { objectName: "roomsTab"; term: "StatisticsRooms"; icon: "blackboard" },
        PaleTab { objectName: "schoolTab"; term: "StatisticsSchool"; icon: "school" },
        PaleTab { objectName: "studentsTab"; term: "Students"; icon: "students"; selected: true }
    ]

    RoomsPage { objectName: "roomsPage"; anchors.fill: parent; visible: false }
    SchoolPage { objectName: "schoolPage"; anchors.fill: parent; visible: false }
    StudentsPage { objectName: "studentsPage"; anchors.fill: parent }
}
