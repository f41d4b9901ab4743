import QtQuick
import "../kit"

Column {
    objectName: "candidate"
    spacing: Theme.smallGap

    StaffCard { id: card; objectName: "staffCard" }
    Button { objectName: "assignButton"; width: card.width; height: 100; text: "Assign" }
}
