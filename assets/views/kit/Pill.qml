import QtQuick

// A counter of the HUD: an icon over the left end, then a value. `reserved` keeps the right end free for children.
Slab {
    id: pill

    property alias icon: picture.source
    property alias text: value.text
    property alias role: value.role
    property real reserved: Theme.gap
    // The width at which the value needs no shrinking.
    readonly property real fullWidth: value.x + value.naturalWidth + reserved

    implicitWidth: 288
    implicitHeight: 84
    tone: "cream"
    radius: 40
    lip: 8
    shadowed: true

    Icon {
        id: picture

        objectName: "icon"
        anchors.verticalCenter: parent.verticalCenter
        x: -22
        size: pill.height + 16
    }
    Label {
        id: value

        objectName: "value"
        anchors.verticalCenter: parent.verticalCenter
        x: pill.height + 2
        role: "counter"
        color: Theme.isPale(pill.tone) ? Theme.ink : Theme.lightInk
        maximumWidth: pill.width - x - pill.reserved
    }
}
