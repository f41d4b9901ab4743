import QtQuick
import "../kit"

// One period of the timetable.
Slab {
    id: entry

    property string slot: "Class1"
    readonly property bool isLunch: slot === "LunchBreak"
    readonly property bool isBreak: slot.startsWith("HallwayBreak")

    width: parent ? parent.width : Theme.contentWidth
    tone: isLunch ? "orange" : isBreak ? "green" : "blue"
    radius: Theme.smallRadius
    lip: 8

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        x: 72 - size / 2
        size: Math.min(96, entry.height - 20)
        source: entry.isLunch ? "burger" : entry.isBreak ? "locker" : "blackboard"
    }
    ToneLabel {
        objectName: "nameText"
        anchors.verticalCenter: parent.verticalCenter
        x: 144
        role: "counter"
        tone: entry.tone
        maximumWidth: entry.width - x - Theme.gap
        text: "1st lesson"
    }
}
