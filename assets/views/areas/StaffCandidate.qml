import QtQuick
import "../kit"

Column {
    objectName: "candidate"
    spacing: Theme.smallGap

    StaffCard { id: card; objectName: "staffCard" }
    Button {
        // The tutorial's arrow keeps clear of the talents above.
        property string arrowSide: "below"

        objectName: "assignButton"
        width: card.width
        height: 100
        text: "Assign"
    }
}
