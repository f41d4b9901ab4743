import QtQuick
import "../kit"

// A reward that the HUD offers for a video.
RoundButton {
    id: bubble

    // "Ready", "Refreshing", "Failed" or "NoInternet".
    property string videoState: "Ready"
    property bool shouldShow: true

    visible: shouldShow && (videoState === "Ready" || videoState === "Refreshing")
    tone: "cream"
    icon: "gift"

    Wiggle {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: -Theme.smallGap; bottomMargin: -Theme.smallGap }
        width: 68
        height: 68
        visible: bubble.videoState === "Ready"
        Icon { anchors.fill: parent; source: "video" }
    }
}
