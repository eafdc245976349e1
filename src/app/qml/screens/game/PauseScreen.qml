import QtQuick
import Morvane

// Offered over the board while the round is paused: abandon it, or go back.
Item {
    id: screen

    required property GameRouteState round

    AnimatedEntry {
        anchors.centerIn: parent
        width: Math.min(600, screen.width - 64)
        height: implicitHeight
        alignment: Qt.AlignBottom | Qt.AlignHCenter

        LabeledSurface {
            objectName: "pauseSurface"
            width: parent.width
            // The round's seed on a tab of its own; a press copies it.
            actions: screen.round.roundSeedText !== ""
                     ? [function () { Clipboard.copy(screen.round.roundSeedText); }] : []
            actionLabels: screen.round.roundSeedText !== "" ? [seedLabel] : []
            label: "Game Paused"
            inset: 24

            Column {
                width: parent.width
                spacing: 0

                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screen.round.watching ? "Do you wish to leave the replay?"
                                                : "Do you wish to abandon the game?"
                    font.pixelSize: 24
                }
                Item { width: 1; height: 16 }
                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screen.round.watching ? "The recorded round stays kept."
                                                : "All your round progress will be lost!"
                }
                Item { width: 1; height: 32 }
                Row {
                    spacing: 32

                    GameSurfaceButton {
                        objectName: "yesButton"
                        width: (parent.parent.width - parent.spacing) / 2
                        text: "Yes"
                        backgroundColor: Colors.paper
                        foregroundColor: Colors.ink
                        shadow: true
                        pressedAction: function () { screen.round.abandon(); }
                    }
                    GameSurfaceButton {
                        objectName: "cancelButton"
                        width: (parent.parent.width - parent.spacing) / 2
                        text: "Cancel"
                        backgroundColor: Colors.paper
                        foregroundColor: Colors.ink
                        shadow: true
                        pressedAction: function () { screen.round.unpause(); }
                    }
                }
            }
        }
    }

    Component {
        id: seedLabel
        SeedTabLabel {
            seed: screen.round.roundSeedText
        }
    }
}
