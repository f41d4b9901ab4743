AdBubble {
    objectName: "instantCashAdBubble"
    icon: "coins_3"
}
