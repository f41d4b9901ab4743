import QtQuick

MissionCard {
    icon: "sun"
    accent: "blue"
    finishedTerm: "DailyMissionClaimed"
}
