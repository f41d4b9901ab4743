import QtQuick
import Homeroom.Widgets

// An invisible button. Without an objectName it only keeps taps from whatever lies beneath.
PointerItem {
    // The sound effects of a click, and of a click while it is not `interactable`. Empty for silence.
    property string sound: "ButtonDefault"
    property string disabledSound: "ButtonDisabled"
}
