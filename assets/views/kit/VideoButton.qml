import QtQuick

// A button whose reward costs watching an advert. Its picture tells whether there is one.
Button {
    // "Ready", "Refreshing", "Failed" or "NoInternet".
    property string videoState: "Ready"

    tone: "purple"
    icon: videoState === "NoInternet" ? "cloud_off" : videoState === "Failed" ? "warning" : "video"
    busy: videoState === "Refreshing"
}
