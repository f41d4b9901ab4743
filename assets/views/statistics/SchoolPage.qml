import QtQuick
import "../kit"

ScrollList {
    component Averages: Flow { width: Theme.contentWidth; spacing: Theme.smallGap }

    spacing: Theme.margin

    Averages {
        objectName: "studentAverages"

        Samples { SchoolAverage {} }
        Samples { copies: 6; ClassAverage {} }
    }
    Averages { objectName: "knowledgeAverages" }
}
