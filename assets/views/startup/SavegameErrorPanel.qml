import QtQuick
import "../kit"

Dialog {
    sortingLayer: "System"
    term: "SavegameErrorTitle"
    tone: "red"
    closable: false

    Icon { source: "warning"; size: 180 }
    Paragraph { objectName: "errorText"; term: "Default error msg" }
    Button { objectName: "writeButton"; term: "WriteUs"; icon: "mail"; tone: "blue"; width: 560 }
}
