import QtQuick
import "../kit"

Tile {
    objectName: "tile"
    source: "bulb"
    text: "Lv 7"
}
