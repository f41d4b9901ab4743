import QtQuick
import "../kit"

RoundButton { objectName: "savegamesButton"; size: 92; tone: "grey"; icon: "bug" }
