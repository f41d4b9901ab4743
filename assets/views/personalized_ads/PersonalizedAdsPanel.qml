import QtQuick
import "../kit"

Dialog {
    id: panel

    component Point: Card {
        property alias icon: picture.source
        property alias term: sentence.term

        width: panel.pageWidth
        height: Math.max(150, sentence.height + 2 * Theme.gap)

        Icon { id: picture; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 104 }
        Paragraph {
            id: sentence

            x: picture.width + 2 * Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - Theme.gap
            centered: false
        }
    }

    term: "PersonalizedAdsTitle"
    tone: "purple"

    Row {
        Icon { anchors.verticalCenter: parent.verticalCenter; size: 110; source: "sparkle" }
        Icon { size: 260; source: "video" }
        Icon { anchors.verticalCenter: parent.verticalCenter; size: 110; source: "heart" }
    }
    Column {
        spacing: Theme.gap

        Point { icon: "gift"; term: "PersonalizedAdsBenefit" }
        Point { icon: "phone"; term: "PersonalizedAdsPrompt" }
        Point { icon: "shield"; term: "PersonalizedAdsChoice" }
    }
    Button { objectName: "personalizedAdsButton"; width: 480; term: "PersonalizedAdsContinue" }
}
