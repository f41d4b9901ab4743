import QtQuick
import "../economy"
import "../kit"

Dialog {
    term: "RateUsTitle"
    tone: "orange"

    Showcase { source: "model:town-school"; size: 300 }
    Row {
        spacing: Theme.smallGap
        Repeater { model: 5; Icon { size: 104; source: "star" } }
    }
    Paragraph { term: "RateUsDescription" }
    Row {
        spacing: Theme.gap
        Button { objectName: "rateNoButton"; tone: "blue"; term: "RateUsNo" }
        Button { objectName: "rateYesButton"; icon: "heart"; term: "RateUsYes" }
    }
}
