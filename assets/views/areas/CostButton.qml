import QtQuick
import "../kit"

// Its text is a verb and a price, on two lines. Purple and red prices need a pale ground.
Button {
    property bool premium: false

    implicitWidth: 296
    implicitHeight: 140
    tone: premium ? "yellow" : "green"
    disabledTone: "mist"
    role: height < 120 ? "label" : "tab"
    text: 'Hire\n<sprite name="coin"> 1.5K'
}
