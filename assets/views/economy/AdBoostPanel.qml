import QtQuick
import "../kit"

Dialog {
    id: panel

    term: "AdBoostPanelTitle"
    tone: "purple"
    spacing: Theme.gap

    Card {
        width: panel.pageWidth
        height: 440

        Showcase {
            x: Theme.margin
            y: Theme.gap
            size: 230
            source: "rocket"

            Chip { x: -Theme.smallGap; y: 160; role: "heading"; text: "×2"; color: Theme.face("purple") }
        }
        Paragraph { x: 300; y: Theme.gap; width: parent.width - x - Theme.gap; height: 230; term: "AdBoostPanelDescription" }
        Label {
            objectName: "remainingTime"
            x: Theme.margin
            y: 276
            width: parent.width - 2 * x
            role: "tab"
            centered: true
            text: "Time left: 29m 59s"
        }
        Bar {
            id: bar

            objectName: "potentialBar"
            x: Theme.margin
            y: 340
            width: parent.width - 2 * x
            height: 58
            fillColor: Theme.lip("purple")

            Bar { objectName: "progressBar"; anchors.fill: parent; value: 0.25; color: "transparent"; fillColor: Theme.face("gold") }
            // One section for each advert.
            Repeater {
                model: 3

                Rectangle {
                    required property int index

                    x: bar.inset + (bar.width - 2 * bar.inset) * (index + 1) / 4 - width / 2
                    y: bar.inset
                    width: 6
                    height: bar.height - 2 * y
                    color: Theme.darkGroove
                }
            }
        }
    }
    VideoButton { objectName: "watchBoostButton"; width: 480; term: "Boost" }
    Column { objectName: "consecutiveAdSlot" }
    Column { objectName: "offerSlot"; width: panel.pageWidth }
}
