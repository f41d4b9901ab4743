import QtQuick
import "../kit"

Label {
    maximumWidth: 390
    text: '<sprite name="flask"> 42/h <color=#008C08>+6</color>'
}
