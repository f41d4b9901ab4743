import QtQuick
import "../kit"

// Floats over a serving point: how long its cook takes.
Chip {
    width: 52
    text: "6s"
    transformOrigin: Item.Bottom
}
