import QtQuick
import "../kit"

Section {
    columns: 4
    text: "Floors"

    Samples { DecorationTile { owned: true; chosen: true } }
    Samples { copies: 2; DecorationTile { owned: true } }
    Samples { copies: 3; DecorationTile {} }
}
