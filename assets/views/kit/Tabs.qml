import QtQuick
import QtQuick.Layouts

// A row of Tab items that share its width equally.
RowLayout {
    property string tone: "teal"

    spacing: 18
}
