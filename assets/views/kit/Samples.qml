import QtQuick
import Homeroom.Widgets

// Stands in for the views that code adds at run time. Its copies exist only in viewshot.
Repeater {
    property int copies: 1

    model: Display.previewing ? copies : 0
}
