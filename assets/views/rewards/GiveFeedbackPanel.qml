import QtQuick
import "../economy"
import "../kit"

Dialog {
    term: "GiveFeedbackTitle"

    Showcase { source: "mail"; tone: "lightBlue"; size: 280 }
    Paragraph { term: "GiveFeedbackDescription" }
    Row {
        spacing: Theme.gap
        Button { objectName: "feedbackNoButton"; tone: "blue"; term: "GiveFeedbackNo" }
        Button { objectName: "feedbackYesButton"; icon: "pencil"; term: "GiveFeedbackYes" }
    }
}
