import QtQuick
import Homeroom.Widgets

// Lets code draw its children in another sorting layer. They keep its place, size, opacity and visibility.
// They must anchor to `parent` or to each other, not to this item's id.
Item {
    id: home

    default property alias content: carrier.data
    readonly property Item container: carrier

    CarrierItem {
        id: carrier

        width: home.width
        height: home.height
        visible: home.visible
        enabled: home.enabled
        transformOrigin: Item.TopLeft
    }
}
