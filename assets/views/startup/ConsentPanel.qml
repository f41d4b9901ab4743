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
    Button { objectName: "acceptButton"; term: "ConsentAccept"; width: 560 }
}
