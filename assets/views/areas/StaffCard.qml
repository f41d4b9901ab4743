import QtQuick
import "../kit"

// A teacher with a level for each subject. The picture takes whatever height is left.
Card {
    id: card

    property string name: "Ada Brook"
    property string happiness: '<sprite name="smile"> 2'
    property string assignedTo
    property bool premium: false
    property bool vacant: false
    property string portraitTone: "blue"
    readonly property bool large: width > 400
    readonly property real padding: large ? 20 : 14

    component Stat: Well {
        property alias text: level.text
        property bool highlighted: false
        property bool faded: false

        width: (stats.width - 2 * stats.spacing) / 3
        height: card.large ? 76 : 54
        radius: Theme.smallRadius * 0.7
        color: highlighted ? Theme.face("gold") : card.premium ? Theme.lip("purple") : Theme.groove
        opacity: faded ? 0.5 : 1

        Label {
            id: level

            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
            centered: true
            role: card.large ? "counter" : "small"
            color: card.premium ? Theme.lightInk : Theme.darkGroove
            text: '<sprite name="flask"> 5'
        }
    }

    implicitWidth: 320
    implicitHeight: 440
    tone: premium ? "purple" : "white"

    StaffFigure {
        id: picture

        objectName: "figure"
        anchors { fill: parent; margins: card.padding; bottomMargin: parent.height - nameText.y }
        visible: !card.vacant
        tone: card.premium ? "gold" : card.portraitTone
    }
    Portrait {
        anchors.fill: picture
        visible: card.vacant
        tone: "mist"
        source: "teacher"
        grayScale: 1

        Badge { x: parent.width - width - Theme.smallGap; y: Theme.smallGap }
    }
    Chip {
        anchors { left: picture.left; top: picture.top; margins: 8 }
        role: card.large ? "tab" : "small"
        text: card.happiness
    }
    Icon { anchors { right: picture.right; top: picture.top; margins: 6 } visible: card.premium; source: "crown" }
    Chip {
        anchors { horizontalCenter: picture.horizontalCenter; bottom: picture.bottom; bottomMargin: 6 }
        visible: card.assignedTo !== ""
        maximumWidth: picture.width - Theme.smallGap
        text: card.assignedTo
    }
    Label {
        id: nameText

        anchors { left: stats.left; right: stats.right; bottom: stats.top }
        height: card.large ? 80 : 56
        centered: true
        role: card.large ? "heading" : "label"
        color: card.premium ? Theme.lightInk : Theme.ink
        term: card.vacant ? "NoTeacher" : ""
        text: card.name
    }
    Grid {
        id: stats

        objectName: "stats"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: card.padding }
        columns: 3
        spacing: 6

        Stat {}
        Stat {}
        Stat {}
        Stat {}
        Stat {}
        Stat {}
    }
}
