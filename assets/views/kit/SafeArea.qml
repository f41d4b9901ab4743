import QtQuick
import Homeroom.Widgets

// Fills its parent, less the parts of the screen that a notch or a rounded corner covers.
Item {
    property bool adjustTop: true
    // Pushes the top edge out by the inset instead of pulling it in.
    property bool invertTop: false
    property bool adjustBottom: true
    // How many pixels of each inset may be used nevertheless.
    property real topOffsetAdjust: 0
    property real bottomOffsetAdjust: 0

    anchors {
        fill: parent
        topMargin: adjustTop ? Math.max(0, Display.topInset - topOffsetAdjust) / Display.scale * (invertTop ? -1 : 1) : 0
        bottomMargin: adjustBottom ? Math.max(0, Display.bottomInset - bottomOffsetAdjust) / Display.scale : 0
    }
}
