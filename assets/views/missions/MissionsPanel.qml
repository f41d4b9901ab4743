import QtQuick
import "../kit"

Sheet {
    id: panel

    property bool showsDailyMissions: false
    property bool canClaimDailyMission: false
    property bool canClaimProgressionMission: false

    term: "Missions"
    icon: "task"
    tone: "orange"
    sheetHeight: 1480
    tabs: [
        Tab {
            objectName: "progressionMissionsTab"
            icon: "medal"
            term: "MissionsTabCareer"
            selected: !panel.showsDailyMissions

            Badge { visible: panel.canClaimProgressionMission }
        },
        Tab {
            objectName: "dailyMissionsTab"
            icon: "sun"
            term: "MissionsTabDaily"
            selected: panel.showsDailyMissions

            Badge { visible: panel.canClaimDailyMission }
        }
    ]

    Column {
        id: dailyHeading

        visible: panel.showsDailyMissions
        width: parent.width
        padding: Theme.margin
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 220; source: "calendar" }
        Paragraph {
            objectName: "dailyMissionCountdown"
            width: parent.width - 2 * parent.padding
            role: "tab"
            color: Theme.softInk
            term: "DailyMissionsComingSoon"
        }
    }
    ScrollList {
        objectName: "missionList"
        anchors { fill: parent; topMargin: dailyHeading.visible ? dailyHeading.height : 0 }

        Samples { MissionBundleCard {} }
        Samples { MissionBundleCard { bundleId: 2000; finished: true } }
    }
}
