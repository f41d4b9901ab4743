import QtQuick
import "../kit"

Dialog {
    id: dialog

    objectName: "advertCard"
    term: "AdvertStandInTitle"
    tone: "purple"
    closable: false

    Icon { source: "video"; size: 300 }
    Paragraph { term: "AdvertStandInNotice" }
    Bar { objectName: "progress"; width: dialog.pageWidth; value: 0 }
    Button { objectName: "advertSkipButton"; term: "AdvertStandInSkip"; tone: "blue"; width: 560; height: 104 }
}
