import QtQuick
import "../kit"

Sheet {
    id: panel

    property string areaName: "Science"
    property string areaSubName: "Classroom"
    property string activeTab: "Items"
    // "None", "Teacher", "Janitors" or "Cooks".
    property string staffKind: "Teacher"
    property bool decorated: true
    property bool comingSoon: false
    property bool selectingStaff: false
    // Without the row of tabs.
    property int panelHeight: 886
    readonly property string page: activeTab !== "Staff" ? activeTab : comingSoon ? "ComingSoon" : staffKind

    title: `${areaName}  <size=${Theme.fontSizes.label}>${areaSubName}</size>`
    icon: "flask"
    modal: false
    sheetHeight: Math.min(panelHeight + 104, 1480)
    subtitle: Rectangle {
        width: 690
        height: 44
        radius: height / 2
        color: Theme.deep(panel.tone)

        Bar { objectName: "areaProgress"; width: 530; color: parent.color; fillColor: Theme.highlight }
        Label {
            objectName: "areaProgressText"
            anchors { fill: parent; leftMargin: 534; rightMargin: Theme.smallGap }
            centered: true
            color: Theme.lightInk
            text: "50%"
        }
    }
    tabs: [
        Tab {
            objectName: "itemsTab"
            visible: !panel.selectingStaff
            selected: panel.activeTab === "Items"
            icon: "chair"
            term: "TabItems"
        },
        Tab {
            objectName: "staffTab"
            visible: !panel.selectingStaff && panel.staffKind !== "None"
            selected: panel.activeTab === "Staff"
            icon: ({Janitors: "broom", Cooks: "chef_hat"})[panel.staffKind] ?? "cap"
            term: ({Janitors: "TabJanitors", Cooks: "TabCooks"})[panel.staffKind] ?? "TabTeacher"
        },
        Tab {
            objectName: "decorationsTab"
            visible: !panel.selectingStaff && panel.decorated
            selected: panel.activeTab === "Decorations"
            icon: "plant"
            term: "TabDecorations"
        },
        Tab { objectName: "backButton"; visible: panel.selectingStaff; icon: "left"; term: "TabBack" }
    ]

    ItemsPage { objectName: "itemsPage"; anchors.fill: parent; visible: panel.page === "Items"; tone: panel.tone }
    TeacherPage { objectName: "teacherPage"; anchors.fill: parent; visible: panel.page === "Teacher"; tone: panel.tone }
    ScrollList {
        objectName: "janitorsPage"
        anchors.fill: parent
        visible: panel.page === "Janitors"

        Samples { copies: 3; FacilityStaffCard {} }
    }
    ScrollList { objectName: "cooksPage"; anchors.fill: parent; visible: panel.page === "Cooks" }
    ScrollList {
        objectName: "decorationsPage"
        anchors.fill: parent
        visible: panel.page === "Decorations"

        Samples { DecorationSection {} }
    }
    Column {
        anchors.centerIn: parent
        visible: panel.page === "ComingSoon"
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 240; source: "cone" }
        Label { role: "title"; term: "StaffComingSoon"; maximumWidth: Theme.contentWidth }
    }
}
