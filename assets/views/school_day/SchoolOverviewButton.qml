import QtQuick
import "../kit"

RoundButton {
    id: button

    property bool canPrestige: false

    objectName: "schoolsButton"
    tone: "teal"
    icon: "school"
    term: "Schools"

    Badge { visible: button.canPrestige }
}
