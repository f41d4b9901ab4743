import QtQuick

// A button whose reward costs watching an advert.
Button {
    tone: "purple"
    icon: "video"
}
