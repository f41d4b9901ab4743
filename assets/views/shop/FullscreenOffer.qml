import QtQuick
import "../kit"

Item {
    id: offer

    property string sortingLayer: "Panels"
    property string source: "offer_starter"
    property color glowColor: Theme.highlight
    property color boxColor: Theme.deep("teal")
    property color bannerColor: Theme.face("red")
    property color topColor: Theme.face("teal")
    property color bottomColor: Theme.lip("teal")
    property string titleTerm: "ShopStarterPack"
    property string boxTitleTerm: "OfferStarterPackBoxTitle"
    property string boxDescriptionTerm: "ShopStarterPackDescription"
    property string bannerTerm: "ShopBannerSave45"
    property string footnoteTerm: "OfferOneTimePurchase"

    anchors.fill: parent

    Backdrop {}
    DialogRoom { target: root; span: Theme.contentWidth + 32 }
    ShopCard {
        id: root

        objectName: "panelRoot"
        width: Theme.contentWidth
        height: 1430
        topColor: offer.topColor
        bottomColor: offer.bottomColor
        frameTopColor: Theme.highlight
        frameBottomColor: Theme.lip("yellow")

        TapArea { anchors.fill: parent }
        Sunburst { anchors.centerIn: picture; size: 820; color: offer.glowColor }
        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 150; size: 500; source: offer.source }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            maximumWidth: 740
            role: "banner"
            outlined: true
            outline: offer.boxColor
            term: offer.titleTerm
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 640
            z: 1
            rotation: -3
            role: "title"
            color: offer.bannerColor
            term: offer.bannerTerm
        }
        Well {
            x: 2 * Theme.gap
            y: 706
            width: parent.width - 2 * x
            height: 436
            radius: Theme.cardRadius
            color: offer.boxColor

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.margin + 6
                maximumWidth: parent.width - 2 * Theme.margin
                role: "heading"
                color: Theme.highlight
                term: offer.boxTitleTerm
            }
            Label {
                anchors { centerIn: parent; verticalCenterOffset: 48 }
                maximumWidth: parent.width - 2 * Theme.margin
                role: "price"
                color: Theme.lightInk
                term: offer.boxDescriptionTerm
            }
        }
        PurchaseButton {
            objectName: "buyOfferButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1174
            width: 580
            height: 160
            role: "banner"
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            maximumWidth: parent.width - 2 * Theme.margin
            color: Theme.lightInk
            term: offer.footnoteTerm
        }
        CloseButton { x: parent.width - width + 20; y: -Theme.margin }
    }
}
