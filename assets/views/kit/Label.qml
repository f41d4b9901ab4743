import QtQuick
import Homeroom.Widgets

// One line of rich text that shrinks to fit its `width` or `maximumWidth`. Give it a `term` or a `text`.
LabelItem {
    // One of Theme.fontSizes.
    property string role: "label"
    // White with a dark rim, for coloured grounds and the world.
    property bool outlined: false
    property bool centered: false

    size: Theme.fontSizes[role]
    bold: role !== "body" && role !== "stat"
    color: outlined ? Theme.lightInk : Theme.ink
    outline: Theme.outline
    outlineWidth: outlined ? Math.max(3, size / 15) : 0
    horizontalAlignment: centered ? Qt.AlignHCenter : Qt.AlignLeft
}
