import QtQuick
import "../kit"

Pill {
    id: widget

    property bool showsExamsButton: true

    width: 260
    icon: "star"
    text: "128.5"
    reserved: showsExamsButton ? 76 : Theme.gap

    RoundButton {
        objectName: "examsButton"
        visible: widget.showsExamsButton
        x: widget.width - 68
        y: 10
        size: 52
        tone: "teal"
        icon: "exam"
    }
}
