import QtQuick
import Morvane

Item {
    property GameRouteState round
    signal continuePressed
    Column {
        anchors.centerIn: parent
        GameText {
            text: round.metaState === "won" ? "You won!" : "You lost!"
            color: "white"
        }
        GameText {
            text: "Continue"
            color: "white"
            MouseArea {
                anchors.fill: parent
                onClicked: continuePressed()
            }
        }
    }
}
