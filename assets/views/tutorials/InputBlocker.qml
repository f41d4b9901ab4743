import QtQuick
import "../kit"

TapArea {
    anchors.fill: parent
}
