import QtQuick
import "../kit"

// What may be drawn over the panels stays near the top, clear of sheets and dialogs.
SafeArea {
    id: hud

    property string sortingLayer: "HudUnderlay"
    property bool hasSettingsNotification: false
    readonly property real buttonGap: 44

    // As large as the widget that a feature puts into it.
    component Slot: Column {}

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.screenWidth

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

            Slot { objectName: "scheduleSlot" }
        }
        Layered {
            objectName: "rightHud"
            x: 540
            y: 146

            Slot { objectName: "happinessSlot" }
            RoundButton {
                objectName: "settingsButton"
                x: 408
                y: -4
                size: 92
                icon: "gear"

                Badge { visible: hud.hasSettingsNotification }
            }
        }
    }
    Layered {
        objectName: "adBubbleLayer"
        x: Theme.margin
        y: 264

        Row { objectName: "adBubbleSlot"; spacing: Theme.gap }
    }
    Column {
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 280
        spacing: hud.buttonGap

        Slot { objectName: "dailyRewardsSlot"; anchors.right: parent.right }
        Slot { objectName: "boostsSlot"; anchors.right: parent.right }
        Slot { objectName: "bubbleGroup"; anchors.right: parent.right; spacing: hud.buttonGap }
    }
    Column {
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: hud.buttonGap; bottomMargin: 68 }
        spacing: hud.buttonGap + Theme.smallGap

        Slot { objectName: "debugSlot" }
        Slot { objectName: "missionsSlot" }
        Row {
            spacing: hud.buttonGap

            RoundButton { objectName: "statisticsButton"; icon: "stats"; term: "HudStatistics" }
            Slot { objectName: "schoolOverviewSlot" }
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: hud.buttonGap; bottomMargin: 68 }
        spacing: hud.buttonGap

        Slot { objectName: "adBoostSlot"; anchors.bottom: parent.bottom }
        Slot { objectName: "shopSlot"; anchors.bottom: parent.bottom }
    }
}
