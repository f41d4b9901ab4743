import QtQuick
import "../kit"

// The whole school's average of one stat, above those of the classes.
Slab {
    id: row

    property string hue: "teal"
    property alias icon: picture.source

    implicitWidth: Theme.contentWidth
    implicitHeight: 108
    tone: hue
    lip: 10

    Icon { id: picture; anchors.verticalCenter: parent.verticalCenter; x: 18; size: 78; source: "flask" }
    ToneLabel {
        objectName: "labelText"
        anchors.verticalCenter: parent.verticalCenter
        x: 112
        role: "counter"
        tone: row.hue
        maximumWidth: bar.x - x - Theme.gap
        text: "Science"
    }
    Bar {
        id: bar
        objectName: "bar"
        anchors.verticalCenter: parent.verticalCenter
        x: 500
        width: 340
        color: Theme.deep(row.hue)
        fillColor: Theme.highlight
    }
    ToneLabel {
        objectName: "valueText"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        role: "counter"
        tone: row.hue
        maximumWidth: 130
        text: "57.3"
    }
}
