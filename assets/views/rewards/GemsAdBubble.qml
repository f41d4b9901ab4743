AdBubble {
    objectName: "gemsAdBubble"
    icon: "gems_2"
}
