import QtQuick

// `value` runs from 0 to 1.
TapArea {
    id: slider

    property real value: 0.5
    property string tone: "blue"

    signal moved

    implicitWidth: 520
    implicitHeight: 84
    followsPointer: true
    onPointedAt: point => {
        const wanted = Math.max(0, Math.min(1, (point.x - knob.width / 2) / (width - knob.width)))
        if (!interactable || wanted === value) return
        value = wanted
        moved()
    }

    Bar {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 32
        light: true
        value: (knob.x + knob.width / 2) / width
        fillColor: Theme.face(slider.interactable ? slider.tone : "grey")
    }
    Slab {
        id: knob

        anchors.verticalCenter: parent.verticalCenter
        x: slider.value * (slider.width - width)
        width: 64
        height: 70
        radius: 32
        lip: 7
        rim: 5
        tone: slider.interactable ? slider.tone : "grey"
        shadowed: true
    }
}
