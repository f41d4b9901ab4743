import QtQuick
import "../kit"

// What may be drawn over the panels stays near the top, clear of sheets and dialogs.
SafeArea {
    id: hud

    property string sortingLayer: "HudUnderlay"
    property bool hasSettingsNotification: false
    readonly property real buttonGap: 44
    // Whether the top rows and the advert bubbles are drawn over the panels, as the HUD's state has it.
    property bool topRowsAbove: true
    property bool adBubblesAbove: true
    property bool scheduleAbove: true
    property bool rightHudAbove: true
    // What the HUD covers, with the way out of each part, for the signs in the world to keep clear of. A sign beneath
    // the top rows stays there, as one pushed down would land on the signs below it. The names make the list follow
    // every change of size and place.
    readonly property var coveredAreas: {
        [width, height, x, y, visible, topRows.x, adBubbles.width, adBubbles.height, rightColumn.x, rightColumn.width,
         rightColumn.height, leftColumn.y, debug.width, debug.height, missions.y, missions.width, missions.height,
         bottomLeft.width, bottomRight.x, bottomRight.width]
        return visible ? [area(topRows, 0, 0), area(adBubbles, 1, 0), area(rightColumn, -1, 0), area(debug, 1, 0),
                          area(missions, 1, 0), area(bottomLeft, 0, -1), area(bottomRight, 0, -1)] : []
    }

    // What of it is drawn over the panels, for the dialogs to stand beneath.
    readonly property var overPanels: {
        [width, height, x, y, visible, topRows.x, adBubbles.width, adBubbles.height, topRowsAbove, adBubblesAbove]
        if (!visible) return []
        const parts = topRowsAbove ? [area(topRows, 0, 0)] : []
        return adBubblesAbove && adBubbles.width > 0 ? parts.concat([area(adBubbles, 0, 0)]) : parts
    }

    function area(item, dx, dy) {
        const from = item.mapToItem(null, 0, 0)
        const to = item.mapToItem(null, item.width, item.height)
        return { x: from.x, y: from.y, width: to.x - from.x, height: to.y - from.y, dx: dx, dy: dy }
    }
    // What an item takes of the window with all that shows inside it, such as a caption beneath a button.
    function extent(item) {
        return Array.from(item.children).filter(child => child.visible && child.opacity > 0).map(extent)
            .reduce((box, part) => {
                const x = Math.min(box.x, part.x)
                const y = Math.min(box.y, part.y)
                return Qt.rect(x, y, Math.max(box.x + box.width, part.x + part.width) - x,
                               Math.max(box.y + box.height, part.y + part.height) - y)
            }, area(item, 0, 0))
    }
    function publish() {
        const from = parent.mapToItem(null, 0, 0)
        const to = parent.mapToItem(null, parent.width, parent.height)
        Clearance.screen = Qt.rect(from.x, from.y, to.x - from.x, to.y - from.y)
        Clearance.areas = coveredAreas
        Clearance.overPanels = overPanels
    }

    onCoveredAreasChanged: publish()
    onOverPanelsChanged: publish()
    Component.onDestruction: Clearance.overPanels = []
    Component.onCompleted: publish()

    // Whether an element is drawn beneath the panels and the body of one lies on it. Such an element is not shown, so
    // that no panel cuts it in part.
    component Uncut: QtObject {
        required property Item element
        property bool beneath: true
        readonly property bool cut: {
            [element.x, element.y, element.width, element.height, hud.width, hud.height, hud.x, hud.y,
             Clearance.panels]
            return beneath && element.width > 0 && Clearance.onPanel(hud.extent(element))
        }
    }
    // As large as the widget that a feature puts into it.
    component Slot: Column {
        id: slot

        property alias beneath: guard.beneath

        opacity: guard.cut ? 0 : 1
        enabled: !guard.cut

        Uncut { id: guard; element: slot }
    }

    Item {
        id: topRows

        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.screenWidth
        // Down to the foot of the clock, the happiness bar and the settings button.
        height: 250

        CurrencyCounter { objectName: "cash"; x: 52; y: Theme.margin; width: 348; icon: "coin"; text: "24.8K" }
        // Gems are never abbreviated: a wide screen makes room for a long count, and pushes the stars along.
        CurrencyCounter {
            id: gems

            objectName: "gems"
            x: 450
            y: Theme.margin
            width: Math.max(288, Math.min(fullWidth + Theme.smallGap, 288 + Math.max(0, (hud.width - parent.width) / 2)))
            icon: "gem"
            text: "135"
        }
        Layered {
            objectName: "reputationLayer"
            x: gems.x + gems.width + 50
            y: Theme.margin

            Slot { objectName: "reputationSlot" }
        }
        Layered {
            objectName: "scheduleLayer"
            x: 52
            y: 146

            Slot { objectName: "scheduleSlot"; beneath: !hud.scheduleAbove }
        }
        Layered {
            objectName: "rightHud"
            x: 540
            y: 146

            Slot { objectName: "happinessSlot"; beneath: !hud.rightHudAbove }
            RoundButton {
                id: settings

                objectName: "settingsButton"
                x: 408
                y: -4
                size: 92
                icon: "gear"
                opacity: settingsCut.cut ? 0 : 1
                enabled: !settingsCut.cut

                Badge { visible: hud.hasSettingsNotification }
                Uncut { id: settingsCut; element: settings; beneath: !hud.rightHudAbove }
            }
        }
    }
    Layered {
        objectName: "adBubbleLayer"
        x: Theme.margin
        y: 264

        Row {
            id: adBubbles

            objectName: "adBubbleSlot"
            spacing: Theme.gap
            opacity: adBubblesCut.cut ? 0 : 1
            enabled: !adBubblesCut.cut

            Uncut { id: adBubblesCut; element: adBubbles; beneath: !hud.adBubblesAbove }
        }
    }
    Column {
        id: rightColumn

        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 280
        spacing: hud.buttonGap

        Slot { objectName: "dailyRewardsSlot"; anchors.right: parent.right }
        Slot { objectName: "boostsSlot"; anchors.right: parent.right }
        Slot { objectName: "bubbleGroup"; anchors.right: parent.right; spacing: hud.buttonGap }
    }
    Column {
        id: leftColumn

        anchors { left: parent.left; bottom: parent.bottom; leftMargin: hud.buttonGap; bottomMargin: 68 }
        spacing: hud.buttonGap + Theme.smallGap

        Slot { id: debug; objectName: "debugSlot" }
        Slot { id: missions; objectName: "missionsSlot" }
        Row {
            id: bottomLeft

            spacing: hud.buttonGap
            opacity: bottomLeftCut.cut ? 0 : 1
            enabled: !bottomLeftCut.cut

            RoundButton { objectName: "statisticsButton"; icon: "stats"; term: "HudStatistics" }
            Slot { objectName: "schoolOverviewSlot" }
            Uncut { id: bottomLeftCut; element: bottomLeft }
        }
    }
    Row {
        id: bottomRight

        anchors { right: parent.right; bottom: parent.bottom; rightMargin: hud.buttonGap; bottomMargin: 68 }
        spacing: hud.buttonGap
        opacity: bottomRightCut.cut ? 0 : 1
        enabled: !bottomRightCut.cut

        Slot { objectName: "adBoostSlot"; anchors.bottom: parent.bottom }
        Slot { objectName: "shopSlot"; anchors.bottom: parent.bottom }
        Uncut { id: bottomRightCut; element: bottomRight }
    }
}
