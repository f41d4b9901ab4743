import QtQuick

// A label that reads well on a surface of the given tone.
Label {
    property string tone: "blue"

    outlined: !Theme.isPale(tone)
    outline: Theme.deep(tone)
}
