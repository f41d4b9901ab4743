import QtQuick
import "../kit"

// A whole day as one column, which begins half an hour before midnight.
Sheet {
    id: panel

    // The hours from midnight on, as the language writes them, separated by "|".
    property string hourTexts: "00:00|01:00|02:00|03:00|04:00|05:00|06:00|07:00|08:00|09:00|10:00"
    readonly property real hourHeight: 132
    readonly property real gutter: 170

    term: "Timetable"
    icon: "calendar"
    tone: "blue"
    sheetHeight: 1400

    ScrollList {
        objectName: "list"
        anchors.fill: parent

        Item {
            width: Theme.contentWidth
            height: 24 * panel.hourHeight

            Repeater {
                model: panel.hourTexts.split("|")

                Item {
                    required property int index
                    required property string modelData

                    y: (index + 0.5) * panel.hourHeight

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData
                        role: "small"
                        color: Theme.softInk
                        maximumWidth: panel.gutter - Theme.margin
                    }
                    Rectangle {
                        x: panel.gutter - Theme.gap
                        y: -height / 2
                        width: Theme.contentWidth - x
                        height: 4
                        radius: height / 2
                        color: Theme.groove
                    }
                }
            }
            Item {
                id: now

                objectName: "timeIndicator"
                y: 280

                Rectangle {
                    x: panel.gutter - Theme.gap
                    y: -height / 2
                    width: Theme.contentWidth - x
                    height: 6
                    radius: height / 2
                    color: Theme.face("red")
                }
            }
            Item {
                objectName: "entryParent"
                anchors { fill: parent; leftMargin: panel.gutter; rightMargin: Theme.gap }

                Samples { ScheduleEntry { y: 200; height: 180 } }
            }
            Icon { x: panel.gutter - 40; y: now.y - size / 2; size: 60; source: "clock" }
        }
    }
}
