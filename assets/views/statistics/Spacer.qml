import QtQuick
import "../kit"

Item {
    width: Theme.contentWidth
    height: Theme.smallGap
}
