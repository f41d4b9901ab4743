import QtQuick
import "../kit"

Dialog {
    id: panel

    property bool hasScrollButtons: false

    function turnPage(pages: int) {
        const pitch = messages.width + messages.spacing
        messages.scrollTo((Math.round(messages.offset / pitch) + pages) * pitch, 0.25)
    }

    term: "WhatsNewTitle"
    tone: "teal"

    ScrollList {
        id: messages
        objectName: "messages"
        width: panel.pageWidth
        height: 540
        horizontal: true

        Samples { copies: 2; WhatsNewMessage {} }
    }
    Row {
        spacing: Theme.margin

        RoundButton {
            objectName: "previousUpdateButton"
            visible: panel.hasScrollButtons
            interactable: messages.offset > 1
            size: 116
            icon: "left"
            onClicked: panel.turnPage(-1)
        }
        Button { objectName: "whatsNewOkButton"; width: 440; term: "Awesome" }
        RoundButton {
            objectName: "nextUpdateButton"
            visible: panel.hasScrollButtons
            interactable: messages.offset < messages.range - 1
            size: 116
            icon: "right"
            onClicked: panel.turnPage(1)
        }
    }
}
