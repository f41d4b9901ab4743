import QtQuick

RoundButton {
    objectName: "closeButton"
    size: 96
    tone: "red"
    icon: "close"
    sound: "ButtonClose"
}
