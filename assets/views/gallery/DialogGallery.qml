import QtQuick
import "../kit"

Dialog {
    title: "Settings"

    Paragraph {
        objectName: "message"
        text: 'Running text wraps at its width. It can be <color=#DA0B0B>red</color>, <size=+20>large</size>, '
              + '<voffset=12>raised</voffset> or <link="terms"><u>a link</u></link>, and keeps '
              + '<nobr><sprite name="coin"> 1,850 together</nobr>.'
    }
    Row {
        spacing: Theme.margin

        Slider { objectName: "slider" }
        Toggle { objectName: "toggle"; checked: true }
    }
    Grid {
        columns: 2
        spacing: Theme.gap

        Button { objectName: "okButton"; text: "Confirm" }
        Button { text: "Cancel"; tone: "red" }
        Button { text: "Spielstand wiederherstellen"; tone: "blue" }
        Button { objectName: "lockedButton"; text: "Locked"; icon: "lock"; interactable: false }
        Button { text: "Later"; tone: "cream" }
        VideoButton { text: "Free" }
    }
    Chip { text: "Level 12" }
}
