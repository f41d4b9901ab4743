import QtQuick

// A caption, an icon, or both. It turns grey while it is not `interactable`.
Pressable {
    id: button

    property alias text: caption.text
    property alias term: caption.term
    property alias role: caption.role
    property alias icon: picture.source
    property string tone: "green"
    // Puts a spinner in the icon's place.
    property bool busy: false
    property string disabledTone: "grey"
    readonly property string shownTone: interactable ? tone : disabledTone

    implicitWidth: 400
    implicitHeight: 132

    Slab {
        anchors.fill: parent
        tone: button.shownTone
        lip: Math.min(12, height / 9)
        radius: Math.min(Theme.buttonRadius, height / 3)

        Row {
            anchors.centerIn: parent
            spacing: Theme.smallGap

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: button.busy
                visible: active
                sourceComponent: Spinner { size: picture.size }
            }
            Icon {
                id: picture

                objectName: "icon"
                anchors.verticalCenter: parent.verticalCenter
                visible: source !== "" && !button.busy
                size: Math.min(76, button.height * 0.58)
                grayScale: button.interactable ? 0 : 0.6
            }
            ToneLabel {
                id: caption

                objectName: "caption"
                anchors.verticalCenter: parent.verticalCenter
                tone: button.shownTone
                centered: true
                role: button.height < 110 ? "tab" : "counter"
                maximumWidth: button.width - 2 * Theme.gap - (picture.source ? picture.width + Theme.smallGap : 0)
            }
        }
    }
}
