import QtQuick
import "../kit"

Section {
    property bool isGrid: false

    columns: isGrid ? 3 : 1
}
