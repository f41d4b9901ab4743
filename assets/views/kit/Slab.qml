import QtQuick
import Homeroom.Widgets

// The raised surface that buttons, pills, cards and tiles are cut from. Children lie on its face.
SlabItem {
    id: slab

    default property alias content: face.data
    readonly property Item container: face
    property string tone: "blue"

    color: Theme.face(tone)
    litColor: Theme.lit(color)
    lipColor: Theme.lip(tone)
    radius: Theme.buttonRadius
    lip: 12
    rimColor: Theme.rim
    shadowColor: Theme.shadow

    Item {
        id: face

        width: slab.width
        height: slab.height - slab.lip
    }
}
