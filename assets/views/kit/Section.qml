import QtQuick

// A title bar over a grid of children, as one block of a ScrollList.
Item {
    id: section

    default property alias content: grid.data
    readonly property Item container: grid
    property alias text: title.text
    property alias term: title.term
    property alias columns: grid.columns
    property color topColor: Theme.lit(bottomColor)
    property color bottomColor: Theme.face("blue")

    implicitWidth: Theme.contentWidth
    implicitHeight: grid.y + grid.height + Theme.smallGap

    Rectangle {
        id: bar

        width: parent.width
        height: 84
        radius: Theme.smallRadius
        gradient: Gradient {
            GradientStop { position: 0; color: section.topColor }
            GradientStop { position: 1; color: section.bottomColor }
        }

        Label {
            id: title

            objectName: "sectionTitle"
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            role: "counter"
            centered: true
            outlined: true
            outline: Qt.darker(section.bottomColor, 1.8)
        }
    }
    Grid {
        id: grid

        y: bar.height + Theme.gap
        width: parent.width
        columns: 1
        spacing: Theme.gap
    }
}
