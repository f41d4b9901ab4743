import QtQuick

// A caption above a price. `icon` stays empty when the price text brings its own sprite.
Pressable {
    id: button

    property alias text: caption.text
    property alias term: caption.term
    property alias price: amount.text
    property alias icon: currency.source
    property string tone: "green"
    // Pale while disabled, so that a red price can be read.
    readonly property string shownTone: interactable ? tone : "mist"

    implicitWidth: 296
    implicitHeight: 160

    Slab {
        anchors.fill: parent
        tone: button.shownTone
        lip: 14

        Column {
            anchors.centerIn: parent

            ToneLabel {
                id: caption

                objectName: "caption"
                anchors.horizontalCenter: parent.horizontalCenter
                tone: button.shownTone
                role: "tab"
                maximumWidth: button.width - 2 * Theme.gap
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Icon {
                    id: currency

                    objectName: "icon"
                    visible: source !== ""
                }
                ToneLabel {
                    id: amount

                    objectName: "price"
                    anchors.verticalCenter: parent.verticalCenter
                    tone: button.shownTone
                    role: "price"
                    maximumWidth: button.width - Theme.margin - (currency.source ? currency.width + 8 : 0)
                }
            }
        }
    }
}
