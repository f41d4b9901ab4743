import QtQuick
import Homeroom.Widgets
import "../kit"

// Slabs, bars, a bubble and a sunburst, or, with `fromRectangles`, the same built of rectangles as they once were.
// `changed` gives the slabs other rims and shadows, and the bars other values.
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

    component ReferenceBar: Rectangle {
        id: bar

        property real value: 0.5
        property color fillColor: Theme.face("green")
        property bool light: false
        readonly property real inset: light ? 0 : Math.round(height / 9)

        radius: height / 2
        color: light ? Theme.groove : Theme.darkGroove

        Rectangle {
            visible: bar.value > 0
            x: bar.inset
            y: bar.inset
            width: Math.max(height, (bar.width - 2 * bar.inset) * Math.min(bar.value, 1))
            height: bar.height - 2 * bar.inset
            radius: height / 2
            color: bar.fillColor

            Rectangle {
                x: parent.height * 0.3
                y: parent.height * 0.16
                width: parent.width - 2 * x
                height: parent.height * 0.24
                radius: height / 2
                color: Theme.lit(Theme.lit(parent.color))
            }
        }
    }

    component ReferenceBubble: Item {
        id: bubble

        property color color: Theme.lightInk
        readonly property real tail: 14

        transformOrigin: Item.Bottom

        Rectangle {
            y: 6
            width: body.width
            height: body.height
            radius: body.radius
            color: Theme.shadow
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: body.bottom; verticalCenterOffset: -2 }
            width: 22
            height: 22
            radius: 4
            rotation: 45
            color: bubble.color
        }
        Rectangle {
            id: body

            anchors { fill: parent; bottomMargin: bubble.tail }
            radius: Theme.smallRadius
            color: bubble.color
        }
    }

    width: 540
    height: 1000

    Repeater {
        model: [
            { x: 30, y: 760, width: 400, height: 44, value: 0.5, light: false, fillColor: Theme.face("green") },
            { x: 30, y: 820, width: 300, height: 20, value: 0.03, light: true, fillColor: Theme.face("gold") },
            { x: 30, y: 860, width: 251, height: 48, value: 1.3, light: false, fillColor: Theme.highlight },
            { x: 30, y: 930, width: 72, height: 12, value: 0, light: false, fillColor: Theme.face("red") },
        ]
        Loader {
            id: barPlace

            required property var modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            sourceComponent: gallery.fromRectangles ? referenceBar : bar

            Component {
                id: bar

                Bar {
                    value: barPlace.modelData.value + (gallery.changed ? 0.2 : 0)
                    light: barPlace.modelData.light
                    fillColor: barPlace.modelData.fillColor
                }
            }
            Component {
                id: referenceBar

                ReferenceBar {
                    value: barPlace.modelData.value + (gallery.changed ? 0.2 : 0)
                    light: barPlace.modelData.light
                    fillColor: barPlace.modelData.fillColor
                }
            }
        }
    }
    Bubble {
        visible: !gallery.fromRectangles
        x: 450
        y: 760
        width: 71
        scale: 0.8
    }
    ReferenceBubble {
        visible: gallery.fromRectangles
        x: 450
        y: 760
        width: 71
        height: 80
        scale: 0.8
    }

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
