import QtQuick

TapArea {
    id: toggle

    property bool checked: false

    signal toggled

    implicitWidth: 156
    implicitHeight: 84
    onClicked: {
        if (!interactable) return
        checked = !checked
        toggled()
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.face(toggle.checked && toggle.interactable ? "green" : "grey")
    }
    Slab {
        x: toggle.checked ? toggle.width - width - y : y
        y: 7
        width: height
        height: toggle.height - 2 * y
        radius: height / 2
        lip: 6
        tone: "cream"

        Behavior on x { NumberAnimation { duration: Theme.slideDuration } }
    }
}
