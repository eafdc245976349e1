import QtQuick
import Morvane

// Asked over the menu before a new round takes the place of the kept one.
Item {
    id: screen

    required property MenuRouteState menu

    AnimatedEntry {
        anchors.centerIn: parent
        width: Math.min(640, screen.width - 64)
        height: implicitHeight
        alignment: Qt.AlignBottom | Qt.AlignHCenter

        LabeledSurface {
            objectName: "confirmNewRoundSurface"
            width: parent.width
            label: "A Round Is Kept"
            inset: 24

            Column {
                width: parent.width
                spacing: 0

                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screen.menu.confirmText
                }
                Item { width: 1; height: 32 }
                Row {
                    spacing: 32

                    GameSurfaceButton {
                        objectName: "abandonKeptButton"
                        width: (parent.parent.width - parent.spacing) / 2
                        text: "Abandon It"
                        backgroundColor: Colors.paper
                        foregroundColor: Colors.ink
                        shadow: true
                        pressedAction: function () { screen.menu.confirmNewRound(); }
                    }
                    GameSurfaceButton {
                        objectName: "keepKeptButton"
                        width: (parent.parent.width - parent.spacing) / 2
                        text: "Cancel"
                        backgroundColor: Colors.paper
                        foregroundColor: Colors.ink
                        shadow: true
                        pressedAction: function () { screen.menu.cancelNewRound(); }
                    }
                }
            }
        }
    }
}
