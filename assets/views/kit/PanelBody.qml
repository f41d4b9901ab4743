import QtQuick

// Tells the HUD where the body of a panel stands while it shows, a rectangle of the window or null, so that what of the
// HUD is drawn beneath the panels shows whole or not at all.
Item {
    property var body: null
    property int number: -1

    function tell() {
        if (number < 0) return
        if (body) Clearance.hold(number, body)
        else Clearance.release(number)
    }

    onBodyChanged: tell()
    Component.onCompleted: {
        number = Clearance.enter()
        tell()
    }
    Component.onDestruction: Clearance.release(number)
}
