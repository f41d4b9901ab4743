pragma Singleton
import QtQuick

// Where the HUD stands, so that what floats in the world can step out of its way. Rectangles are in the window's
// pixels; each one says which way is out of it: `dx` or `dy` of 1 or -1, or neither for a part that nothing leaves.
QtObject {
    property var areas: []
    // The whole of the HUD's screen.
    property rect screen: Qt.rect(0, 0, 0, 0)
    // The signs in the world by the number that `join` gave each: where it would stand if nothing moved it
    // (`placed`), and where it stands (`settled`).
    property var signs: ({})
    property int signCount: 0
    // What the HUD draws over the panels, and the top edge of the tutorial's dialog while it shows: what a dialog
    // keeps clear of (`DialogRoom`).
    property var overPanels: []
    property real tutorialTop: Infinity
    // Whether a panel that nothing may come over or beside shows (`Dialog.alone`): the tutorial's dialog gives way.
    property bool alone: false
    // The bodies of the panels that show, by the number that `enter` gave each: what beneath the panels they would cut.
    property var panels: ({})
    property int panelCount: 0

    function join() {
        return signCount++
    }
    function place(sign, placed, settled) {
        const known = signs[sign]
        if (known && same(known.placed, placed) && same(known.settled, settled)) return
        const changed = Object.assign({}, signs)
        changed[sign] = { placed: placed, settled: settled }
        signs = changed
    }
    function leave(sign) {
        const changed = Object.assign({}, signs)
        delete changed[sign]
        signs = changed
    }

    function enter() {
        return panelCount++
    }
    function hold(panel, body) {
        const known = panels[panel]
        if (known && same(known, body)) return
        const changed = Object.assign({}, panels)
        changed[panel] = body
        panels = changed
    }
    function release(panel) {
        if (!(panel in panels)) return
        const changed = Object.assign({}, panels)
        delete changed[panel]
        panels = changed
    }

    function same(a, b) {
        return a.x === b.x && a.y === b.y && a.width === b.width && a.height === b.height
    }
    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
    }

    // The lowest edge of what the HUD draws over the panels between two columns of the window, or 0 for none.
    function footOver(left, right) {
        return overPanels.filter(area => area.x < right && left < area.x + area.width)
            .reduce((foot, area) => Math.max(foot, area.y + area.height), 0)
    }

    // Whether the body of a panel that shows lies on a rectangle of the window.
    function onPanel(box) {
        return Object.keys(panels).some(panel => overlaps(box, panels[panel]))
    }

    // Whether a rectangle of the window lies on any of the areas.
    function covers(box) {
        return areas.some(area => overlaps(box, area))
    }

    // The share of what shows of a rectangle of the window on the screen that lies beneath the parts that nothing
    // leaves.
    function buried(box) {
        const inSight = overlap(box, screen)
        if (inSight === 0) return 0
        const beneath = areas.filter(area => area.dx === 0 && area.dy === 0)
            .reduce((sum, area) => sum + overlap(box, area), 0)
        return Math.min(1, beneath / inSight)
    }
    function overlap(a, b) {
        const across = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x)
        const down = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y)
        return Math.max(0, across) * Math.max(0, down)
    }

    // How far a rectangle of the window must move to stand clear of every area, and of the screen's edges. A sign that
    // moves aside rises above, or else sinks below, any other sign that it would land on. What would move more than
    // `limit` pixels, or more than its own height up or down, or finds no clear place, stays where it is.
    function shift(box, limit, sign) {
        const edges = screen
        const outside = [
            { x: edges.x - box.width, y: edges.y, width: box.width, height: edges.height, dx: 1, dy: 0 },
            { x: edges.x + edges.width, y: edges.y, width: box.width, height: edges.height, dx: -1, dy: 0 },
            { x: edges.x, y: edges.y + edges.height, width: edges.width, height: box.height, dx: 0, dy: -1 }
        ]
        const walls = areas.concat(outside)
        // Of two signs that both moved aside, the one that joined later gives way.
        const obstacles = Object.keys(signs).map(Number)
            .filter(other => other < sign || (other > sign && same(signs[other].placed, signs[other].settled)))
            .map(other => signs[other].settled)
        const at = (dx, dy) => Qt.rect(box.x + dx, box.y + dy, box.width, box.height)
        // Out of the walls, then off the other signs: upwards first, and downwards if that finds no clear place.
        for (const way of [-1, 1]) {
            let dx = 0
            let dy = 0
            for (let pass = 0; pass < 3; ++pass) {
                for (const area of walls) {
                    const moved = at(dx, dy)
                    if (!overlaps(moved, area)) continue
                    if (area.dx > 0) dx += area.x + area.width - moved.x
                    if (area.dx < 0) dx -= moved.x + moved.width - area.x
                    if (area.dy > 0) dy += area.y + area.height - moved.y
                    if (area.dy < 0) dy -= moved.y + moved.height - area.y
                }
                if (dx === 0 && dy === 0) return Qt.point(0, 0)
                for (const other of obstacles) {
                    const moved = at(dx, dy)
                    if (!overlaps(moved, other)) continue
                    dy += way < 0 ? other.y - moved.y - moved.height : other.y + other.height - moved.y
                }
            }
            const clear = !walls.concat(obstacles).some(area => overlaps(at(dx, dy), area))
            if (clear && Math.abs(dx) <= limit && Math.abs(dy) <= Math.min(limit, box.height)) return Qt.point(dx, dy)
        }
        return Qt.point(0, 0)
    }
}
