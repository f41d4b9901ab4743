import QtQuick
import "../kit"

// A framed gradient, which every card of the shop stands on. Children lie on its face.
Item {
    id: card

    default property alias content: face.data
    property color topColor: Theme.lit(Theme.lit(bottomColor))
    property color bottomColor: Theme.lit(Theme.face("purple"))
    property color frameTopColor: Theme.lit(topColor)
    property color frameBottomColor: Theme.lip("purple")
    // Multiplies all four.
    property real brightness: 1

    function shaded(base: color): color {
        return Qt.rgba(base.r * brightness, base.g * brightness, base.b * brightness, base.a)
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.cardRadius
        gradient: Gradient {
            GradientStop { position: 0; color: card.shaded(card.frameTopColor) }
            GradientStop { position: 1; color: card.shaded(card.frameBottomColor) }
        }
    }
    Rectangle {
        id: face

        anchors { fill: parent; margins: 7; bottomMargin: 14 }
        radius: Theme.cardRadius - anchors.margins
        gradient: Gradient {
            GradientStop { position: 0; color: card.shaded(card.topColor) }
            GradientStop { position: 1; color: card.shaded(card.bottomColor) }
        }
    }
}
