import QtQuick

// Moves its children out of the HUD's way, and into sight from the edge of the screen, while its parent follows a
// place in the world. A sign whose place is far out of sight stays there; one that lies mostly beneath a part of the HUD
// that nothing leaves hides, so that none of it peeks out between the HUD's own pills.
Item {
    id: keeper

    // What the children show around the parent's origin, in the parent's units; empty while nothing shows.
    property rect box: Qt.rect(0, 0, 0, 0)
    // The farthest that the children step aside, and the room that they keep around them.
    property real reach: 800
    property real margin: 6
    property int key: -1

    // Where the box stands in the window before it steps aside, and where once it has.
    readonly property rect placed: {
        [parent.x, parent.y, box, parent.visible]
        if (box.width === 0 || !parent.visible) return Qt.rect(0, 0, 0, 0)
        const from = parent.mapToItem(null, box.x - margin, box.y - margin)
        const to = parent.mapToItem(null, box.x + box.width + margin, box.y + box.height + margin)
        return Qt.rect(from.x, from.y, to.x - from.x, to.y - from.y)
    }
    readonly property real pixels: box.width === 0 ? 0 : placed.width / (box.width + 2 * margin)
    readonly property point offset: {
        [placed, Clearance.areas, Clearance.screen, Clearance.signs]
        if (placed.width === 0 || key < 0) return Qt.point(0, 0)
        const step = Clearance.shift(placed, reach * pixels, key)
        return Qt.point(step.x / pixels, step.y / pixels)
    }
    readonly property rect settled: Qt.rect(placed.x + offset.x * pixels, placed.y + offset.y * pixels, placed.width,
                                            placed.height)
    readonly property bool buried: {
        [settled, Clearance.areas]
        return settled.width > 0 && Clearance.buried(settled) >= 0.5
    }

    x: offset.x
    y: offset.y
    visible: !buried

    // Later, for the other signs' answers depend on it in turn.
    function publish() {
        if (key >= 0) Clearance.place(key, placed, settled)
    }

    onPlacedChanged: Qt.callLater(publish)
    onSettledChanged: Qt.callLater(publish)
    Component.onCompleted: key = Clearance.join()
    Component.onDestruction: Clearance.leave(key)
}
