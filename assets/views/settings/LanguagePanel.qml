import QtQuick
import "../kit"

Dialog {
    id: panel

    term: "Language"
    dialogWidth: 760

    Column {
        objectName: "content"
        width: panel.pageWidth
        spacing: Theme.gap

        Samples { copies: 2; LanguageOption {} }
    }
}
