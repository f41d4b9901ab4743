import QtQuick
import "../kit"

// Shows its `label`, or only a spinner while it is `busy`.
Button {
    property string label: "$4.99"

    text: busy ? "" : label
    role: "counter"
}
