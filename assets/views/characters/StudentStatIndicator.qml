import QtQuick
import "../kit"

Column {
    spacing: 1
    transformOrigin: Item.Bottom

    Bar { objectName: "happiness"; width: 72; height: 12; fillColor: Theme.face("yellow") }
    Bar { objectName: "subject1"; width: 72; height: 12; fillColor: Theme.face("red") }
    Bar { objectName: "subject2"; width: 72; height: 12; fillColor: Theme.face("green") }
    Bar { objectName: "subject3"; width: 72; height: 12; fillColor: Theme.face("orange") }
    Bar { objectName: "subject4"; width: 72; height: 12; fillColor: Theme.face("purple") }
}
