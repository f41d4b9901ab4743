import QtQuick
import "../kit"

// A member of staff on a card. Each pose is a picture of its own, so the gesture moves in a few steps only.
Portrait {
    id: portrait

    property string figure: "model:teacher-3"
    property int boredStep: 0
    readonly property int boredSteps: 16
    readonly property real boredSeconds: 2.4

    function becomeBored() { gesture.restart() }

    source: boredStep % boredSteps === 0 || figure === "" ? figure
                                                         : `${figure} bored=${(boredSeconds * boredStep / boredSteps).toFixed(2)}`

    NumberAnimation {
        id: gesture

        target: portrait
        property: "boredStep"
        from: 0
        to: portrait.boredSteps
        duration: 1000 * portrait.boredSeconds
    }
}
