import QtQuick

// A panel in the middle of the screen. Children are stacked in a centred column, and it grows to hold them.
Item {
    id: dialog

    default property alias content: page.data
    property string sortingLayer: "Panels"
    property alias title: titleText.text
    property alias term: titleText.term
    property alias spacing: page.spacing
    property string tone: "blue"
    property real dialogWidth: 920
    readonly property real pageWidth: dialogWidth - 2 * padding
    readonly property real padding: 48
    property bool closable: true
    property bool dimmed: true
    // Nothing comes over or beside it while it shows, not even the tutorial's dialog, which would make it smaller.
    property bool alone: false

    anchors.fill: parent

    Binding { target: Clearance; property: "alone"; value: true; when: dialog.alone && dialog.visible }

    Backdrop { interactable: dialog.closable; dimmed: dialog.dimmed }
    // The close button stands out at the top right corner.
    DialogRoom { target: root; span: dialog.dialogWidth + 32 }
    Item {
        id: root

        objectName: "panelRoot"
        width: dialog.dialogWidth
        height: page.y + page.height + dialog.padding + plate.lip

        TapArea { anchors.fill: parent }
        Slab {
            id: plate

            anchors { fill: parent; topMargin: Theme.gap }
            tone: "cream"
            color: Theme.sheet
            radius: Theme.sheetRadius
            lip: 14
        }
        Header {
            id: header

            width: parent.width
            height: 140
            tone: dialog.tone
        }
        ToneLabel {
            id: titleText

            objectName: "titleText"
            anchors { fill: header; leftMargin: 96; rightMargin: 96 }
            role: "title"
            centered: true
            tone: dialog.tone
        }
        Grid {
            id: page

            anchors.horizontalCenter: parent.horizontalCenter
            y: header.height + Theme.margin - spacing
            width: dialog.pageWidth
            columns: 1
            spacing: Theme.margin
            horizontalItemAlignment: Grid.AlignHCenter

            // Makes the column as wide as the page, however narrow its other children are.
            Item { width: dialog.pageWidth; height: 0.01 }
        }
        CloseButton {
            visible: dialog.closable
            x: parent.width - width + 16
            y: -28
        }
    }
}
