import QtQuick

// Where a panel in the middle of the screen may stand: beneath what the HUD draws over the panels across the panel's
// column, and above the tutorial's dialog. It places its `target`, which stays in the middle if it can, moves as little
// as it must, and shrinks from its top edge if it is taller than the room; and it tells the HUD where the target rests.
// Without a target, `upper` is the top of the room.
Item {
    id: room

    property Item target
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
    readonly property real fitted: target ? Math.max(0.5, Math.min(1, (lower - upper) / target.height)) : 1
    readonly property real placed: {
        if (!target) return upper
        const shown = target.height * fitted
        return Math.max(upper, Math.min((parent.height - target.height) / 2, lower - shown))
    }

    Binding { target: room.target; property: "x"; value: (room.parent.width - (room.target?.width ?? 0)) / 2 }
    Binding { target: room.target; property: "y"; value: room.placed }
    Binding { target: room.target; property: "transform"; value: fit }
    Scale { id: fit; origin.x: room.target ? room.target.width / 2 : 0; xScale: room.fitted; yScale: xScale }
    // Where the target rests, whatever its opening does to its scale.
    PanelBody {
        body: {
            [room.parent.width, room.parent.height, room.parent.visible, room.target?.width, room.target?.height,
             room.placed, room.fitted]
            const target = room.target
            if (!target || !room.parent.visible) return null
            const left = (room.parent.width - target.width * room.fitted) / 2
            const from = room.parent.mapToItem(null, left, room.placed)
            const to = room.parent.mapToItem(null, left + target.width * room.fitted,
                                             room.placed + target.height * room.fitted)
            return Qt.rect(from.x, from.y, to.x - from.x, to.y - from.y)
        }
    }
}
