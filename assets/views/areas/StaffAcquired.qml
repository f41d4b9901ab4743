import QtQuick
import "../kit"

Item {
    width: card.width
    height: card.height

    StaffCard { id: card; objectName: "staffCard"; width: 460; height: 620 }
}
