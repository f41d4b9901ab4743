import QtQuick

// Lays its children out in `columns` (or in one row, if `horizontal`) and scrolls them by drag and wheel.
Item {
    id: list

    default property alias content: grid.data
    readonly property Item container: grid
    property int columns: 1
    property bool horizontal: false
    // Whether the player may scroll it.
    property bool scrollable: true
    property alias spacing: grid.spacing
    // How far the content is scrolled, and how far it can be.
    readonly property real offset: horizontal ? view.contentX : view.contentY
    readonly property real range: Math.max(0, horizontal ? grid.width - width : grid.height - height)
    // The clip lies this far outside, so that rims, badges and pressed buttons are not cut off.
    readonly property real bleed: Theme.smallGap
    readonly property real wheelStep: 200

    function scrollTo(wanted: real, seconds: real) {
        view.cancelFlick()
        glide.stop()
        glide.to = Math.max(0, Math.min(range, wanted))
        glide.duration = seconds * 1000
        if (seconds > 0) glide.start()
        else view[glide.property] = glide.to
    }

    Flickable {
        id: view

        anchors { fill: parent; margins: -list.bleed }
        contentWidth: list.horizontal ? grid.width + 2 * list.bleed : width
        contentHeight: list.horizontal ? height : grid.height + 2 * list.bleed
        flickableDirection: list.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        flickDeceleration: 4000
        maximumFlickVelocity: 6000
        clip: true
        interactive: list.scrollable
        onDragStarted: glide.stop()

        WheelHandler {
            target: null
            enabled: list.scrollable
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => list.scrollTo((glide.running ? glide.to : list.offset)
                                            - event.angleDelta.y / 120 * list.wheelStep, Theme.slideDuration / 1000)
        }
        Grid {
            id: grid

            x: list.bleed
            y: list.bleed
            width: list.horizontal ? implicitWidth : list.width
            columns: list.horizontal ? -1 : list.columns
            rows: list.horizontal ? 1 : -1
            spacing: Theme.gap
        }
    }
    Rectangle {
        visible: !list.horizontal && list.range > 0
        x: list.width + 14
        y: Math.max(0, Math.min(1, list.offset / list.range)) * (list.height - height)
        width: 8
        height: list.height * list.height / (list.height + list.range)
        radius: width / 2
        color: Theme.shadow
    }
    NumberAnimation {
        id: glide

        target: view
        property: list.horizontal ? "contentX" : "contentY"
        easing.type: Easing.OutQuad
    }
}
