import QtQuick
import "../kit"

Ring {
    size: 60
    transformOrigin: Item.Bottom
}
