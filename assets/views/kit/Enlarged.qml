import QtQuick
import Homeroom.Widgets

// Grows on screens taller than 9:16, so that artwork which filled the screen's height still does.
Item {
    scale: Display.heightIncreaseFactor
}
