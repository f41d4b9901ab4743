import QtQuick
import Homeroom.Widgets
import "../kit"

// Slabs of every kind and a sunburst, or, with `fromRectangles`, the same built of one rectangle for each coat or ray.
// `changed` gives the slabs other rims and shadows.
Item {
    id: gallery

    property bool fromRectangles: false
    property bool changed: false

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

    component ReferenceBurst: Item {
        id: burst

        property real size: 800
        property color color: Theme.highlight

        Repeater {
            model: 12

            Rectangle {
                required property int index

                x: (burst.size - width) / 2
                y: index % 2 * burst.size * 0.07
                width: burst.size * 0.1
                height: burst.size / 2 - y
                radius: width / 2
                transformOrigin: Item.Bottom
                rotation: 360 * index / 12
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.alpha(Theme.lightInk, 0) }
                    GradientStop { position: 0.4; color: Qt.alpha(Theme.lit(burst.color), 0.55) }
                    GradientStop { position: 1; color: burst.color }
                }
            }
        }
    }

    width: 540
    height: 1000

    SunburstItem {
        visible: !gallery.fromRectangles
        x: 250
        y: 420
        width: 300
        height: 300
        rotation: 10
        size: 300
        color: Theme.highlight
        midColor: Qt.alpha(Theme.lit(color), 0.55)
        fadeColor: Qt.alpha(Theme.lightInk, 0)
    }
    ReferenceBurst {
        visible: gallery.fromRectangles
        x: 250
        y: 420
        width: 300
        height: 300
        rotation: 10
        size: 300
    }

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
                    rim: place.modelData.rim + (gallery.changed ? 3 : 0)
                    shadowed: place.modelData.shadowed !== gallery.changed
                }
            }
            Component {
                id: reference

                Reference {
                    tone: place.modelData.tone
                    radius: place.modelData.radius
                    lip: place.modelData.lip
                    rim: place.modelData.rim + (gallery.changed ? 3 : 0)
                    shadowed: place.modelData.shadowed !== gallery.changed
                }
            }
        }
    }
}
