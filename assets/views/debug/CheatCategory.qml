import QtQuick
import "../kit"

Button {
    property bool selected: false

    width: text.length > 20 ? 500 : 246
    height: 68
    role: "small"
    tone: selected ? "yellow" : "lightBlue"
    text: "Currencies"
}
