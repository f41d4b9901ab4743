import QtQuick
import "../kit"

Button { width: parent ? parent.width : 800; height: 108; tone: "blue"; icon: "school"; text: "after-tutorials" }
