import QtQuick
import Morvane

// Over the board while the round is paused: go back to it first, or
// abandon it.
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
                    objectName: "pausedText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screen.round.watching ? "The replay is paused." : "The round is paused."
                    font.pixelSize: 24
                }
                Item { width: 1; height: 24 }
                // Going back is the first answer, as Esc is the key that
                // opens this page and closes it again.
                GameSurfaceButton {
                    objectName: "resumeButton"
                    width: parent.width
                    text: "Resume"
                    backgroundColor: Colors.accent
                    foregroundColor: Colors.paper
                    shadow: true
                    pressedAction: function () { screen.round.unpause(); }
                }

                GameHorizontalDivider {
                    width: parent.width
                    margin: 24
                }

                GameText {
                    objectName: "abandonQuestion"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screen.round.watching ? "Do you wish to leave the replay?"
                                                : "Do you wish to abandon the game?"
                    font.pixelSize: 20
                }
                Item { width: 1; height: 8 }
                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screen.round.watching ? "The recorded round stays kept."
                                                : "All your round progress will be lost!"
                    color: Colors.inkSoft
                }
                Item { width: 1; height: 16 }
                GameSurfaceButton {
                    objectName: "abandonButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width / 2
                    text: screen.round.watching ? "Leave the replay" : "Abandon the game"
                    backgroundColor: Colors.paper
                    foregroundColor: Colors.dangerInk
                    shadow: true
                    pressedAction: function () { screen.round.abandon(); }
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
