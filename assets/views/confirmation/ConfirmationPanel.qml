import QtQuick
import "../kit"

Dialog {
    id: panel

    property string headerType: "SuperCashSpend"
    property string headerText
    readonly property bool aboutGems: headerType !== "None"

    term: headerText === "" ? "ConfirmationTitle" : ""
    title: headerText
    tone: aboutGems ? "purple" : "blue"

    Icon {
        visible: panel.aboutGems
        source: "gems_2"
        size: 240
        grayScale: panel.headerType === "NotEnoughSuperCash" ? 0.8 : 0
    }
    Paragraph { objectName: "descriptionText"; visible: text !== ""; role: "tab"; text: "Buy this?" }
    Column { objectName: "extraContent"; visible: false }
    Button { objectName: "confirmButton"; width: 520; text: "Buy" }
}
