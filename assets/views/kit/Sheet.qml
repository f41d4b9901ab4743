import QtQuick

// A panel that stands on the bottom edge. Children fill the page below its header.
Item {
    id: sheet

    default property alias content: page.data
    property string sortingLayer: "Panels"
    // Tab items for the foot of the header.
    property alias tabs: tabRow.data
    // Items for the strip below the title, such as a Bar.
    property alias subtitle: strip.data
    property alias title: titleText.text
    property alias term: titleText.term
    property alias icon: emblem.source
    property string tone: "teal"
    // At most `tallest`, which leaves the top row of the HUD in sight.
    property real sheetHeight: 990
    readonly property real tallest: height - 190
    // A share of the screen, from the top, whose middle lies halfway between the HUD's top row and the sheet.
    readonly property real freeShare: 2 - (Math.min(sheetHeight, tallest) + tallest) / height
    // A `modal` sheet takes the taps beside it; it may still leave the world undimmed.
    property bool modal: true
    property bool dimmed: true
    property bool closable: true

    anchors.fill: parent

    Backdrop {
        visible: sheet.modal
        dimmed: sheet.dimmed
        interactable: sheet.closable
    }
    // Where the sheet rests, with the emblem and the close button that stand out above it, whatever its opening does
    // to its scale.
    PanelBody {
        body: {
            [sheet.width, sheet.height, sheet.visible, root.width, root.height]
            if (!sheet.visible) return null
            const from = sheet.mapToItem(null, (sheet.width - root.width) / 2, sheet.height - root.height - 28)
            const to = sheet.mapToItem(null, (sheet.width + root.width) / 2, sheet.height)
            return Qt.rect(from.x, from.y, to.x - from.x, to.y - from.y)
        }
    }
    Item {
        id: root

        objectName: "panelRoot"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Theme.screenWidth
        height: Math.min(sheet.sheetHeight, sheet.tallest)
        transformOrigin: Item.Bottom

        TapArea { anchors.fill: parent }
        Rectangle {
            y: -10
            width: parent.width
            height: 2 * radius
            radius: Theme.sheetRadius + 6
            color: Theme.shadow
        }
        Header {
            id: header

            width: parent.width
            height: 156 + tabRow.implicitHeight
            tone: sheet.tone
        }
        Rectangle {
            anchors { fill: parent; topMargin: header.height }
            color: Theme.sheet
        }
        Slab {
            visible: sheet.icon !== ""
            x: Theme.margin
            y: -24
            width: 148
            height: 156
            radius: Theme.cardRadius
            tone: "cream"
            shadowed: true

            Icon {
                id: emblem

                objectName: "titleIcon"
                anchors.centerIn: parent
                size: 112
            }
        }
        ToneLabel {
            id: titleText

            objectName: "titleText"
            x: sheet.icon !== "" ? 212 : 56
            y: strip.children.length > 0 ? 10 : 38
            width: 924 - x
            height: 72
            role: "title"
            tone: sheet.tone
        }
        Item {
            id: strip

            x: titleText.x
            y: 88
            width: titleText.width
            height: 44
        }
        Tabs {
            id: tabRow

            anchors.bottom: header.bottom
            x: Theme.margin
            width: Theme.contentWidth
            tone: sheet.tone
        }
        SafeArea {
            adjustTop: false

            Item {
                id: page

                anchors { fill: parent; margins: Theme.margin; topMargin: header.height + 28; bottomMargin: Theme.gap }
            }
        }
        CloseButton {
            // Above the top edge, unless the HUD stands there: then beside the title.
            readonly property bool tucked: {
                [sheet.width, sheet.height, parent.height, Clearance.areas]
                const left = (sheet.width - parent.width) / 2 + x
                const top = sheet.height - parent.height - 28
                const from = sheet.mapToItem(null, left, top)
                const to = sheet.mapToItem(null, left + width, top + height)
                return Clearance.covers(Qt.rect(from.x, from.y, to.x - from.x, to.y - from.y))
            }

            visible: sheet.closable
            x: 948
            y: tucked ? titleText.y + (titleText.height - height) / 2 : -28
        }
    }
}
