import QtQuick

// Where a panel in the middle of the screen may stand: beneath what the HUD draws over the panels across the panel's
// column, and above the tutorial's dialog. The panel stays in the middle if it can, moves as little as it must, and
// shrinks if it is taller than the room: it takes `placed(height)` for its `y` and `fitted(height)` for its scale,
// from its top edge.
Item {
    id: room

    // How wide the panel's column is, centred, with what stands out beside it.
    property real span: Theme.contentWidth
    property real gap: Theme.margin

    readonly property real upper: {
        [parent.width, parent.height, span, Clearance.overPanels]
        const left = parent.mapToItem(null, (parent.width - span) / 2, 0).x
        const right = parent.mapToItem(null, (parent.width + span) / 2, 0).x
        const foot = Clearance.footOver(left, right)
        return (foot > 0 ? parent.mapFromItem(null, 0, foot).y : 0) + gap
    }
    readonly property real lower: {
        [parent.height, Clearance.tutorialTop]
        const tutorial = Clearance.tutorialTop === Infinity ? parent.height
                                                            : parent.mapFromItem(null, 0, Clearance.tutorialTop).y
        return Math.min(parent.height, tutorial) - gap
    }

    function fitted(height) {
        return Math.max(0.5, Math.min(1, (lower - upper) / height))
    }
    function placed(height) {
        const shown = height * fitted(height)
        return Math.max(upper, Math.min((parent.height - height) / 2, lower - shown))
    }
}
