import QtQuick
import Morvane

// A round in progress. For now it shows where the round stands and lets the
// player start turns; the board, shop and queue take its place later.
GameScaffold {
    id: screen

    required property GameRouteState round

    Column {
        anchors.centerIn: parent
        spacing: 24

        GameText {
            objectName: "turnText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Turn " + screen.round.turnNumber + " / " + screen.round.turnCount
            font.pixelSize: 36
            font.weight: 800
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: ({ family: "FontAwesomeSolid", codePoint: 0xF443, text: "\uF443" })
                size: 24
            }
            GameText {
                objectName: "pawnsText"
                anchors.verticalCenter: parent.verticalCenter
                text: screen.round.pawns + " Pawns"
                font.pixelSize: 24
            }
        }

        GameSurfaceButton {
            objectName: "beginTurnButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Begin Turn"
            shadow: true
            pressedAction: screen.round.canBeginTurn ? function () { screen.round.beginTurn(); }
                                                     : null
        }
    }

    LoadingIndicator {
        objectName: "runningIndicator"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 32
        visible: screen.round.metaState === "running"
        text: "Loading..."
    }
}
