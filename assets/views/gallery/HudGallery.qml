import QtQuick
import "../kit"

SafeArea {
    property string sortingLayer: "HudUnderlay"

    Layered {
        objectName: "cash"
        x: 52
        y: Theme.margin
        width: 348
        height: 84

        Pill {
            anchors.fill: parent
            icon: "coin"
            text: "24.8K"
            reserved: 76

            RoundButton { objectName: "addButton"; x: 280; y: 10; size: 52; tone: "green"; icon: "plus" }
        }
    }
    Pill { x: 450; y: Theme.margin; icon: "gem"; text: "135" }
    Pill { x: 788; y: Theme.margin; width: 260; icon: "star"; text: "1,240,000" }
    Pill { x: 52; y: 146; tone: "navy"; icon: "clock"; text: "10:25" }
    RoundButton { objectName: "settingsButton"; x: 948; y: 142; size: 92; icon: "gear" }

    Row {
        x: 44
        y: 300
        spacing: 44

        RoundButton { tone: "orange"; icon: "task"; text: "Missions"; Badge { text: "2" } }
        RoundButton { tone: "purple"; icon: "bolt"; text: "Boost"; interactable: false }
        RoundButton { tone: "gold"; icon: "shop"; text: "Shop"; Badge {} }
        Bubble { objectName: "bubble"; source: "heart" }
        Ring { value: 0.7; icon: "hammer"; size: 96 }
        Spinner {}
    }
    Row {
        x: 44
        y: 520
        spacing: Theme.gap

        Icon { size: 128; source: "gem"; shine: 1 }
        Icon { size: 128; source: "gem"; grayScale: 1 }
        Icon { size: 128; source: "gem"; glow: Theme.face("orange") }
        Icon { size: 128; source: "gem"; fill: 0.7 }
        Skewed { width: 128; height: 128; skewX: 15; Portrait { size: 128; source: "gem"; tone: "pink" } }
    }
    HoleMask { objectName: "mask"; x: 884; y: 80; visible: false }
}
