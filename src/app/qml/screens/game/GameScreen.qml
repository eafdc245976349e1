import QtQuick
import Morvane

Rectangle {
    property GameRouteState round
    color: "#B0B0B0"
    Column {
        anchors.centerIn: parent
        spacing: 16
        GameText {
            text: "Turn " + round.turnNumber + " / " + round.turnCount
            font.pixelSize: 36
        }
        GameText {
            text: "Begin turn"
            opacity: round.canBeginTurn ? 1 : 0.5
            MouseArea {
                anchors.fill: parent
                onClicked: round.beginTurn()
            }
        }
    }
}
