import QtQuick

MissionCard {
    property int bundleId: 1000
    readonly property var looks: ({
        1000: ["piggy_bank", "gold"], 2000: ["gem", "purple"], 3000: ["calendar", "red"],
        4000: ["teacher", "teal"], 5000: ["broom", "green"], 6000: ["hammer", "orange"],
        7000: ["video", "pink"], 8000: ["trophy", "blue"], 9000: ["chair", "teal"]
    })

    icon: looks[bundleId][0]
    accent: looks[bundleId][1]
}
