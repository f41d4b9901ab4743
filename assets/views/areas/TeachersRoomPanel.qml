import QtQuick
import "../kit"

Sheet {
    id: panel

    property string staffCount: "3/12"

    term: "AreaTeachersRoom"
    icon: "cup"
    tone: "green"
    sheetHeight: tallest
    subtitle: Chip {
        role: "label"
        color: Theme.deep(panel.tone)
        text: `<sprite name="teacher"> ${panel.staffCount}`
    }

    Row {
        id: hiring

        spacing: Theme.gap

        HiringCard {
            objectName: "normalHiring"
            headerTerm: "TeacherHiringHeader"
            descriptionTerm: "TeacherHiringDescription"
            picture: "model:teacher-3"
        }
        HiringCard { objectName: "premiumHiring"; premium: true; picture: "model:science-room" }
    }
    ScrollList {
        objectName: "teachers"
        anchors { fill: parent; topMargin: hiring.height + Theme.gap }

        Section {
            objectName: "unassignedSection"
            term: "TeachersUnassigned"
            columns: 3
            bottomColor: Theme.face("orange")

            Samples { copies: 2; TeacherItem {} }
        }
        Section {
            objectName: "assignedSection"
            term: "TeachersAssigned"
            columns: 3

            Samples { TeacherItem { assigned: true } }
            Samples { copies: 5; TeacherItem { empty: true } }
        }
    }
}
