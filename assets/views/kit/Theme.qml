pragma Singleton
import QtQuick

// Every colour, radius and font size of the interface, for a screen of 1080 by 1920.
QtObject {
    readonly property real screenWidth: 1080
    readonly property real margin: 36
    readonly property real gap: 24
    readonly property real smallGap: 12
    readonly property real contentWidth: screenWidth - 2 * margin

    readonly property real sheetRadius: 56
    readonly property real cardRadius: 40
    readonly property real buttonRadius: 32
    readonly property real smallRadius: 26

    readonly property color ink: "#0F2F68"
    readonly property color softInk: "#5D6B92"
    readonly property color lightInk: "#FFFFFF"
    readonly property color accentInk: "#D2712D"
    readonly property color highlight: "#FFE365"
    readonly property color gain: "#008C08"
    readonly property color loss: "#DA0B0B"
    readonly property color debugInk: "#B300FF00"
    readonly property color outline: "#152534"

    readonly property color sheet: "#FFF3DA"
    readonly property color rim: "#FFFBF2"
    readonly property color groove: "#F1E4CB"
    readonly property color darkGroove: "#03235F"
    readonly property color gainGround: "#E6F9DF"
    readonly property color shadow: "#33152534"
    readonly property color gloss: "#38FFFFFF"
    readonly property color faintGloss: "#1CFFFFFF"
    readonly property color unlitGlow: "#00FF9400"
    readonly property color dimmer: "#0B1838"
    readonly property real dimmerOpacity: 0.7

    // A tone is the face of a surface, the lip below it, and a deep shade for outlines and wells.
    readonly property var tones: ({
        green: ["#3CC84B", "#2A8D35", "#17772A"],
        teal: ["#25B8AE", "#0F7F88", "#0B6670"],
        blue: ["#3F8FF0", "#2C65A9", "#1B4A8C"],
        lightBlue: ["#BFDCFF", "#78ACFC", "#0F2F68"],
        navy: ["#17408A", "#03235F", "#03235F"],
        purple: ["#9A6BE0", "#6C4B9E", "#513385"],
        pink: ["#FF86AE", "#C9557E", "#A23A60"],
        red: ["#F2594B", "#AA3F35", "#8C2A22"],
        orange: ["#F7932F", "#BA6418", "#96490C"],
        gold: ["#FFAE00", "#B97B00", "#935C00"],
        yellow: ["#FFE365", "#F08D23", "#D2712D"],
        cream: ["#FFF8E8", "#D9BE94", "#A8875A"],
        white: ["#FFFFFF", "#E8D2AA", "#A8875A"],
        mist: ["#CBD3E6", "#9AA6C4", "#5D6B92"],
        grey: ["#A9B2C8", "#7A85A3", "#5D6B92"]
    })
    readonly property var paleTones: ["lightBlue", "yellow", "cream", "white", "mist"]

    readonly property var fontSizes: ({
        logo: 168, banner: 84, title: 56, price: 52, heading: 48, counter: 44, tab: 38, body: 36, label: 32, stat: 30, small: 28
    })

    readonly property real pressedScale: 1.1
    readonly property int pressDuration: 50
    readonly property int slideDuration: 120

    function face(tone: string): color { return tones[tone][0] }
    function lip(tone: string): color { return tones[tone][1] }
    function deep(tone: string): color { return tones[tone][2] }
    // Pale tones carry dark text, the others white text with an outline.
    function isPale(tone: string): bool { return paleTones.includes(tone) }
    function lit(base: color): color { return Qt.tint(base, gloss) }
}
