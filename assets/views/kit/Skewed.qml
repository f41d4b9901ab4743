import QtQuick

// Shears its children: the top edge moves right by `skewX` degrees, the right edge up by `skewY`.
Item {
    id: skewed

    property real skewX: 0
    property real skewY: 0
    readonly property real slopeX: Math.tan(skewX * Math.PI / 180)
    readonly property real slopeY: Math.tan(skewY * Math.PI / 180)

    transform: Matrix4x4 {
        matrix: Qt.matrix4x4(1, -skewed.slopeX, 0, skewed.slopeX * skewed.height,
                             -skewed.slopeY, 1, 0, 0,
                             0, 0, 1, 0,
                             0, 0, 0, 1)
    }
}
