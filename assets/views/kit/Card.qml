import QtQuick

// A white plate on a sheet or dialog.
Slab {
    implicitWidth: Theme.contentWidth
    implicitHeight: 244
    tone: "white"
    radius: Theme.cardRadius
    lip: 10
}
