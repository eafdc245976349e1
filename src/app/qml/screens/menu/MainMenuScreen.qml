import QtQuick
import Morvane

Rectangle {
    id: screen
    property MenuRouteState menu
    color: "#B0B0B0"
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 96
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: [["New Round", "game"], ["Catalog", "catalog"], ["Achievements", "achievements"], ["Statistics", "statistics"], ["Options", "options"], ["Credits", "credits"], ["Help", "help"]]
            delegate: GameText {
                required property var modelData
                text: modelData[0]
                font.pixelSize: 28
                MouseArea {
                    anchors.fill: parent
                    onClicked: screen.menu.setScreen(modelData[1])
                }
            }
        }
    }
    GameText {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 48
        text: "Welcome, " + App.playerSave.playerName
    }
}
