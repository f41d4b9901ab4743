import QtQuick

// A sunken ground for a line of figures or a group of widgets.
Rectangle {
    implicitWidth: 416
    implicitHeight: 66
    radius: Theme.smallRadius
    color: Theme.groove
}
