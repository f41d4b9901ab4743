import QtQuick
import QtQuick.Layouts

// The `selected` tab takes the colour of the page below it.
TapArea {
    id: tab

    property alias text: caption.text
    property alias term: caption.term
    property alias icon: picture.source
    property bool selected: false
    property string tone: parent && parent.tone ? parent.tone : "teal"
    // The face and the caption while it is not selected.
    property color idleColor: Theme.lip(tone)
    property color idleInk: Theme.lightInk

    implicitWidth: 100
    implicitHeight: 88
    Layout.fillWidth: true

    Rectangle {
        id: face

        anchors { fill: parent; topMargin: tab.selected ? 0 : 10 }
        radius: Theme.buttonRadius
        color: tab.selected ? Theme.sheet : tab.idleColor

        Rectangle {
            anchors { fill: parent; topMargin: parent.radius; bottomMargin: tab.selected ? -2 : 0 }
            color: parent.color
        }
    }
    Row {
        anchors.centerIn: face
        spacing: Theme.smallGap
        opacity: tab.interactable ? 1 : 0.5

        Icon {
            id: picture

            objectName: "icon"
            visible: source !== ""
            size: 58
        }
        Label {
            id: caption

            objectName: "caption"
            anchors.verticalCenter: parent.verticalCenter
            role: "tab"
            color: tab.selected ? Theme.ink : tab.idleInk
            maximumWidth: tab.width - Theme.margin - (picture.source ? picture.width + Theme.smallGap : 0)
        }
    }
}
