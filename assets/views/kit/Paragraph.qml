import QtQuick

// Running text: wraps at its width, and shrinks if it is also given a height.
Label {
    width: parent ? parent.width : Theme.contentWidth
    role: "body"
    wrap: true
    centered: true
}
