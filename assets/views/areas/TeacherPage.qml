import QtQuick
import "../kit"

// A classroom's teacher, or while `selecting` the list of all the others.
Item {
    id: page

    property string tone: "teal"
    property bool selecting: false

    width: Theme.contentWidth
    height: 694

    Item {
        anchors.fill: parent
        visible: !page.selecting

        StaffCard { id: card; objectName: "currentTeacher"; width: 460; height: 660; portraitTone: page.tone }
        Column {
            anchors { left: card.right; right: parent.right; leftMargin: Theme.margin; verticalCenter: card.verticalCenter }
            spacing: Theme.margin

            Paragraph { height: 220; term: card.vacant ? "ClassroomNeedsTeacher" : "TeacherBonusHint" }
            Button { objectName: "replaceButton"; width: parent.width; icon: "swap"; text: "Choose teacher" }
            Button { objectName: "teachersRoomButton"; width: parent.width; tone: "blue"; icon: "cup"; term: "AreaTeachersRoom" }
        }
    }
    ScrollList {
        id: candidates

        objectName: "candidates"
        anchors.fill: parent
        visible: page.selecting
        columns: 3

        Samples { copies: 4; StaffCandidate {} }
    }
    Column {
        anchors.centerIn: parent
        width: 720
        visible: page.selecting && candidates.container.height === 0
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 240; source: "teacher"; grayScale: 0.8 }
        Paragraph { role: "counter"; term: "NeedHiringTeachers" }
    }
}
