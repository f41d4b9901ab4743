import QtQuick

// The raised surface that buttons, pills, cards and tiles are cut from. Children lie on its face.
Item {
    id: slab

    default property alias content: face.data
    readonly property Item container: face
    property string tone: "blue"
    property color color: Theme.face(tone)
    property color lipColor: Theme.lip(tone)
    property real radius: Theme.buttonRadius
    property real lip: 12
    property real rim: 0
    property color rimColor: Theme.rim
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
        color: slab.rimColor
    }
    Rectangle {
        // Only the strip that shows below the face, which spares large cards a second coat.
        anchors.bottom: parent.bottom
        width: slab.width
        height: Math.min(slab.height, 2 * slab.radius + slab.lip)
        radius: slab.radius
        color: slab.lipColor
    }
    Rectangle {
        id: face

        width: slab.width
        height: slab.height - slab.lip
        radius: slab.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lit(slab.color) }
            GradientStop { position: 0.6; color: slab.color }
        }
    }
}
