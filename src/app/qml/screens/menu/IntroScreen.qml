import QtQuick
import Morvane

Rectangle {
    color: "#B0B0B0"
    Column {
        anchors.centerIn: parent
        spacing: 16
        GameText {
            text: "What is your name?"
            font.pixelSize: 36
            font.weight: 800
        }
        TextInput {
            id: field
            width: 600
            focus: true
            maximumLength: 24
            font.family: "Lexend"
            font.pixelSize: 36
        }
        GameText {
            text: "Continue"
            opacity: App.playerSave.isValidName(field.text) ? 1 : 0.5
            MouseArea {
                anchors.fill: parent
                onClicked: App.playerSave.createSave(field.text)
            }
        }
    }
}
