import QtQuick
import "../kit"

Sheet {
    term: "YourSchools"
    icon: "map"
    sheetHeight: 1480

    ScrollList {
        objectName: "schoolContainer"
        anchors.fill: parent

        Label {
            objectName: "divisor"
            width: Theme.contentWidth
            term: "MoreSchools"
            role: "tab"
            centered: true
            color: Theme.softInk
        }
        Samples { copies: 2; SchoolCard {} }
    }
}
