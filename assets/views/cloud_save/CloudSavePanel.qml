import QtQuick
import "../kit"

Dialog {
    id: panel

    // The name of a CloudSavePanelStatus.
    property string status: "Conflict"
    readonly property bool isConflict: status === "Conflict"
    readonly property var page: ({
        Cancel: { title: "AreYouSure", tone: "orange", icons: ["phone", "question", "cloud"],
                  text: "CancelCloudSaveDescription", buttons: ["back", "confirm"] },
        Conflict: { title: "RestoreSaveGame", tone: "orange", icons: [],
                    text: "DifferentSavegameDescription", buttons: [] },
        Download: { title: "AreYouSure", tone: "blue", icons: ["cloud", "go", "phone"],
                    text: "DownloadCloudSaveDescription", buttons: ["back", "confirm"] },
        GameCenter: { title: "Gamecenter", tone: "blue", icons: ["cloud", "lock"],
                      text: "ConnectGameCenterDescription", buttons: ["back"] },
        GenericError: { title: "SomethingWentWrong", tone: "red", icons: ["cloud", "warning"],
                        text: "GenericErrorDescription", buttons: ["confirm"] },
        GooglePlay: { title: "Cloudsave", tone: "blue", icons: ["cloud", "lock"],
                      text: "ConnectGoogleDescription", buttons: ["back", "connect"] },
        NoInternet: { title: "NoInternetConnectionTitle", tone: "red", icons: ["cloud_off"],
                      text: "NoInternetConnectionDescription", buttons: ["back"] },
        Synchronized: { title: "Synchronized", tone: "green", icons: ["phone", "check", "cloud"],
                        text: "SynchronizedDescription", buttons: ["confirm"] },
        Update: { title: "Update", tone: "purple", icons: ["school", "up"],
                  text: "UpdateGameVersionDescription", buttons: ["back", "update"] },
        Upload: { title: "AreYouSure", tone: "teal", icons: ["phone", "go", "cloud"],
                  text: "UploadCloudSaveDescription", buttons: ["back", "confirm"] }
    })[status]

    component Choice: Button {
        property string kind

        objectName: kind + "Button"
        visible: panel.page.buttons.includes(kind)
        width: panel.page.buttons.length > 1 ? (panel.pageWidth - Theme.gap) / 2 : 520
    }
    component Note: Paragraph { width: panel.pageWidth; role: "stat"; color: Theme.softInk }

    term: page.title
    tone: page.tone
    spacing: isConflict ? Theme.gap : Theme.margin

    Well {
        visible: !panel.isConflict
        width: panel.pageWidth
        height: 280
        radius: Theme.cardRadius
        color: Theme.face("lightBlue")

        Row {
            anchors.centerIn: parent
            spacing: Theme.margin

            Repeater {
                model: panel.page.icons

                Icon { anchors.verticalCenter: parent.verticalCenter; source: modelData; size: index === 1 ? 120 : 210 }
            }
        }
    }
    Row {
        visible: panel.isConflict
        spacing: Theme.smallGap

        Icon { anchors.verticalCenter: parent.verticalCenter; source: "warning"; size: 72 }
        Label { anchors.verticalCenter: parent.verticalCenter; term: "ConflictDetected"; role: "counter"; maximumWidth: 720 }
    }
    Paragraph { term: panel.page.text }

    Row {
        visible: panel.isConflict
        spacing: Theme.gap

        SavegameCard {
            objectName: "localSavegame"

            Button { objectName: "uploadButton"; width: parent.width; height: 116; term: "Upload"; tone: "teal" }
        }
        SavegameCard {
            objectName: "remoteSavegame"
            term: "Cloud"
            icon: "cloud"
            accent: "blue"

            Button { objectName: "downloadButton"; width: parent.width; height: 116; term: "Download"; tone: "blue" }
        }
    }
    Note { visible: panel.isConflict; term: "CancelCloudSaveDescription" }
    Button { objectName: "cancelButton"; visible: panel.isConflict; height: 100; term: "Cancel"; tone: "cream" }

    Column {
        visible: panel.status === "GenericError"
        spacing: Theme.smallGap

        Chip { objectName: "errorCodeText"; anchors.horizontalCenter: parent.horizontalCenter; role: "label" }
        Note { objectName: "errorMessageText" }
    }
    Note { objectName: "switchText"; visible: panel.status === "Synchronized" }

    Row {
        visible: !panel.isConflict
        spacing: Theme.gap

        Choice { kind: "back"; term: "GoBack"; tone: "cream" }
        Choice { kind: "confirm"; term: panel.status === "Synchronized" ? "Awesome" : "Confirm" }
        Choice { kind: "connect"; term: "Connect" }
        Choice { kind: "update"; term: "Update" }
    }
}
