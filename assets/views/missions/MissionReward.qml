import QtQuick
import "../kit"

Well {
    property alias source: picture.source

    width: 150
    height: 160

    Icon {
        id: picture

        objectName: "rewardImage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        size: 96
        source: "gems_1"
    }
    Label {
        objectName: "rewardText"
        x: 6
        y: 108
        width: parent.width - 2 * x
        height: 42
        centered: true
        text: "15"
    }
}
