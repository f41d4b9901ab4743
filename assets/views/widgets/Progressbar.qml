import QtQuick
import "../kit"

Bar {
    width: 160
    height: 28
    transformOrigin: Item.Bottom
}
