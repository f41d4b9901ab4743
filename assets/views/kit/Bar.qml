import QtQuick

// A progress bar. `value` runs from 0 to 1; `text` is written across it.
Rectangle {
    id: bar

    property real value: 0.5
    property color fillColor: Theme.face("green")
    // A pale groove without a rim, for cards.
    property bool light: false
    property alias text: caption.text
    readonly property real inset: light ? 0 : Math.round(height / 9)

    implicitWidth: 400
    implicitHeight: 44
    radius: height / 2
    color: light ? Theme.groove : Theme.darkGroove

    Rectangle {
        visible: bar.value > 0
        x: bar.inset
        y: bar.inset
        width: Math.max(height, (bar.width - 2 * bar.inset) * Math.min(bar.value, 1))
        height: bar.height - 2 * bar.inset
        radius: height / 2
        color: bar.fillColor

        Rectangle {
            x: parent.height * 0.3
            y: parent.height * 0.16
            width: parent.width - 2 * x
            height: parent.height * 0.24
            radius: height / 2
            color: Theme.lit(Theme.lit(parent.color))
        }
    }
    Label {
        id: caption

        objectName: "caption"
        anchors.centerIn: parent
        role: "small"
        outlined: true
        maximumWidth: bar.width - bar.height
    }
}
