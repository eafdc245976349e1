import QtQuick
import QtQuick.Window

Window {
    id: window

    // Opens at the 2:1 shape the game's canvas is designed for.
    width: 1280
    height: 640
    visible: true
    title: "Morvane"
    color: "#F4F4F4"

    Column {
        anchors.centerIn: parent
        spacing: 8

        Text {
            objectName: "gameTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "MORVANE"
            font.family: "Lexend"
            font.weight: Font.DemiBold
            font.pixelSize: 120
            color: "#2A2A2A"
        }

        Text {
            objectName: "gameName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Morvane"
            font.family: "Lexend"
            font.weight: Font.DemiBold
            font.pixelSize: 36
            color: "#2A2A2A"
        }
    }
}
