import QtQuick
import "../kit"

Dialog {
    term: "ConsentTitle"
    closable: false
    dimmed: false

    Icon { source: "shield"; size: 220 }
    Paragraph {
        objectName: "urlText"
        text: "Please read the privacy policy and the terms."

        TapArea { objectName: "links"; anchors.fill: parent }
    }
    Paragraph { objectName: "notOpenedText"; visible: text !== ""; text: ""; role: "label"; color: Theme.accentInk }
    Button { objectName: "acceptButton"; term: "ConsentAccept"; width: 560 }
}
