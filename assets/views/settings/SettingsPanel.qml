import QtQuick
import "../kit"

Dialog {
    id: panel

    property bool canRestorePurchases: false
    property bool hasCloudSave: false
    property bool hasCloudConflict: false

    component WideButton: Button { width: (panel.pageWidth - Theme.gap) / 2; tone: "blue" }
    component LegalButton: Button { width: (panel.pageWidth - 2 * Theme.smallGap) / 3; height: 88; tone: "cream"; role: "small" }

    term: "Settings"

    Row {
        spacing: Theme.gap

        SwitchCard { toggleName: "musicToggle"; term: "Music"; onIcon: "note"; offIcon: "note_off" }
        SwitchCard { toggleName: "soundToggle"; term: "Sound"; onIcon: "sound"; offIcon: "sound_off" }
    }
    Flow {
        width: panel.pageWidth
        spacing: Theme.gap

        WideButton {
            objectName: "languagesButton"
            width: panel.hasCloudSave ? (panel.pageWidth - Theme.gap) / 2 : panel.pageWidth
            term: "Language"
            icon: "globe"
        }
        WideButton {
            objectName: "cloudSaveButton"
            visible: panel.hasCloudSave
            term: "SettingsCloudSave"
            icon: "cloud"

            Badge { visible: panel.hasCloudConflict }
        }
        WideButton { objectName: "writeUsButton"; term: "WriteUs"; icon: "mail"; tone: "teal" }
        WideButton { objectName: "rateUsButton"; term: "RateUs"; icon: "star"; tone: "orange" }
        WideButton {
            objectName: "restorePurchasesButton"
            visible: panel.canRestorePurchases
            width: panel.pageWidth
            term: "RestorePurchases"
            icon: "restore"
            tone: "purple"
        }
    }
    Row {
        spacing: Theme.smallGap

        LegalButton { objectName: "privacyPolicyButton"; term: "PrivacyPolicy" }
        LegalButton { objectName: "termsButton"; term: "Terms" }
        LegalButton { objectName: "imprintButton"; term: "Imprint" }
    }
    Label { objectName: "userInfoText"; role: "small"; color: Theme.softInk; maximumWidth: panel.pageWidth }
}
