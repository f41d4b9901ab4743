import QtQuick
import "../kit"

Row {
    spacing: Theme.gap

    StaffCard { objectName: "staffOut" }
    Icon { anchors.verticalCenter: parent.verticalCenter; size: 110; source: "swap" }
    StaffCard { objectName: "staffIn" }
}
