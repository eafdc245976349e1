import QtQuick
import Morvane

Item {
    property GameRouteState round
    Column {
        anchors.centerIn: parent
        GameText {
            text: "Game Paused"
            color: "white"
        }
        GameText {
            text: "Yes"
            color: "white"
            MouseArea {
                anchors.fill: parent
                onClicked: round.abandon()
            }
        }
        GameText {
            text: "Cancel"
            color: "white"
            MouseArea {
                anchors.fill: parent
                onClicked: round.unpause()
            }
        }
    }
}
