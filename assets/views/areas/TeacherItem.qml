import QtQuick
import "../kit"

// A teacher in the teachers' room, or a free place.
Column {
    id: item

    property bool empty: false
    property bool assigned: false

    objectName: "teacherItem"
    spacing: Theme.smallGap

    StaffCard { id: card; objectName: "staffCard"; visible: !item.empty }
    Well {
        visible: item.empty
        width: card.width
        height: card.height
        radius: Theme.cardRadius

        Icon { anchors.centerIn: parent; size: 160; source: "teacher"; grayScale: 1; opacity: 0.25 }
    }
    Button {
        objectName: "fireButton"
        visible: !item.empty && !item.assigned
        width: card.width
        height: 88
        tone: "red"
        term: "FireTeacher"
    }
}
