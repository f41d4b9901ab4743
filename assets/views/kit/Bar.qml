import QtQuick
import Homeroom.Widgets

// A progress bar. `value` runs from 0 to 1; `text` is written across it.
BarItem {
    id: bar

    // A pale groove without a rim, for cards.
    property bool light: false
    property alias text: caption.text

    implicitWidth: 400
    implicitHeight: 44
    value: 0.5
    color: light ? Theme.groove : Theme.darkGroove
    fillColor: Theme.face("green")
    glossColor: Theme.lit(Theme.lit(fillColor))
    inset: light ? 0 : Math.round(height / 9)

    Label {
        id: caption

        objectName: "caption"
        anchors.centerIn: parent
        role: "small"
        outlined: true
        maximumWidth: bar.width - bar.height
    }
}
