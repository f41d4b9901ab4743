import QtQuick
import "../kit"

// A whole day as one column, which begins half an hour before midnight.
Sheet {
    id: panel

    // The hours from midnight on, as the language writes them, separated by "|".
    property string hourTexts: "00:00|01:00|02:00|03:00|04:00|05:00|06:00|07:00|08:00|09:00|10:00|11:00|12:00|13:00|14:00|15:00|16:00|17:00|18:00|19:00|20:00|21:00|22:00|23:00"
    readonly property var hours: hourTexts.split("|")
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

            // The rows are made with the panel; the language's way of writing the hours only changes their texts.
            Repeater {
                model: 24

                Item {
                    id: row

                    required property int index

                    y: (index + 0.5) * panel.hourHeight

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: panel.hours[row.index] ?? ""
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
