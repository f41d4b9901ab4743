import QtQuick
import "../kit"

Dialog {
    objectName: "storeDialog"
    term: "StoreStandInTitle"
    tone: "teal"
    closable: false

    Icon { source: "shop"; size: 220 }
    Label { objectName: "price"; role: "banner" }
    Paragraph { term: "StoreStandInNotice" }
    Row {
        spacing: Theme.gap

        Button { objectName: "storeCancelButton"; term: "StoreStandInCancel"; tone: "blue" }
        Button { objectName: "storeBuyButton"; term: "StoreStandInBuy" }
    }
}
