import QtQuick
import "../kit"

// Slabs of every kind, or, with `fromRectangles`, the same slabs built of one rectangle for each coat.
Item {
    id: gallery

    property bool fromRectangles: false

    component Reference: Item {
        id: slab

        property string tone: "blue"
        property color color: Theme.face(tone)
        property real radius: Theme.buttonRadius
        property real lip: 12
        property real rim: 0
        property bool shadowed: false

        Rectangle {
            visible: slab.shadowed
            x: -slab.rim
            y: 8 - slab.rim
            width: slab.width + 2 * slab.rim
            height: slab.height + 2 * slab.rim
            radius: slab.radius + slab.rim
            color: Theme.shadow
        }
        Rectangle {
            visible: slab.rim > 0
            anchors { fill: parent; margins: -slab.rim }
            radius: slab.radius + slab.rim
            color: Theme.rim
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: slab.width
            height: Math.min(slab.height, 2 * slab.radius + slab.lip)
            radius: slab.radius
            color: Theme.lip(slab.tone)
        }
        Rectangle {
            width: slab.width
            height: slab.height - slab.lip
            radius: slab.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.lit(slab.color) }
                GradientStop { position: 0.6; color: slab.color }
            }
        }
    }

    width: 540
    height: 600

    Repeater {
        model: [
            { x: 30, y: 30, width: 300, height: 132, tone: "green", radius: 40, lip: 12, rim: 0, shadowed: false },
            { x: 30, y: 200, width: 64, height: 70, tone: "cream", radius: 32, lip: 7, rim: 5, shadowed: true },
            { x: 130, y: 200, width: 148.5, height: 155.5, tone: "red", radius: 20, lip: 10, rim: 6, shadowed: false },
            { x: 320, y: 200, width: 180, height: 90, tone: "white", radius: 0, lip: 10, rim: 0, shadowed: true },
            { x: 30, y: 420, width: 200, height: 8, tone: "blue", radius: 4, lip: 12, rim: 0, shadowed: false },
        ]
        Loader {
            id: place

            required property var modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            sourceComponent: gallery.fromRectangles ? reference : slab

            Component {
                id: slab

                Slab {
                    tone: place.modelData.tone
                    radius: place.modelData.radius
                    lip: place.modelData.lip
                    rim: place.modelData.rim
                    shadowed: place.modelData.shadowed
                }
            }
            Component {
                id: reference

                Reference {
                    tone: place.modelData.tone
                    radius: place.modelData.radius
                    lip: place.modelData.lip
                    rim: place.modelData.rim
                    shadowed: place.modelData.shadowed
                }
            }
        }
    }
}
