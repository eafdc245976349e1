import QtQuick
import QtQuick.Layouts
import Morvane

// The latest finished rounds, newest first: when, the outcome, how long the
// king held out, the kills, the favourite piece and the seed, which can be
// copied to play the same round again.
LabeledSurface {
    id: surface

    readonly property RunHistoryList history: App.newRunHistory(surface)
    readonly property real rowHeight: App.env.isDesktop ? 48 : 64

    label: "Run History"
    tooltip: Component {
        GameTooltip {
            title: "Run History"
            body: surface.history.caption
        }
    }

    Column {
        width: parent.width
        spacing: 0

        // A replay that could not be watched says why here, where "Watch"
        // was pressed.
        RowLayout {
            objectName: "watchError"
            visible: App.rounds.watchError !== ""
            x: 8
            width: parent.width - 16
            spacing: 8
            GameText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                color: Colors.danger
                text: App.rounds.watchError
            }
            GameIconButton {
                objectName: "dismissWatchError"
                icon: ({ family: "FontAwesomeSolid", codePoint: 0xF00D, text: "\uF00D" })
                pressedAction: function () { App.rounds.dismissWatchError(); }
            }
        }

        GameText {
            objectName: "emptyHistory"
            visible: surface.history.count === 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            topPadding: 8
            bottomPadding: 8
            text: "No finished rounds yet"
            color: Colors.inkMuted
        }

        // The columns take the same shares of the width in the header and
        // in every round's row.
        RowLayout {
            objectName: "historyHeader"
            visible: surface.history.count > 0
            x: 8
            width: parent.width - 16
            height: 32
            spacing: 16

            HeaderText { Layout.preferredWidth: 3; text: "Finished" }
            HeaderText { Layout.preferredWidth: 2; text: "Result" }
            HeaderText { Layout.preferredWidth: 2; text: "Turns survived" }
            HeaderText { Layout.preferredWidth: 2; text: "Pieces killed" }
            HeaderText { Layout.preferredWidth: 3; text: "Favorite piece" }
            HeaderText { Layout.preferredWidth: 3; text: "Seed" }
            HeaderText { Layout.preferredWidth: 2; text: "Replay" }
        }

        Repeater {
            model: surface.history

            Rectangle {
                id: round

                required property int index
                required property string date
                required property string seed
                required property bool won
                required property string outcome
                required property int turnsSurvived
                required property int piecesKilled
                required property PieceKind piece
                required property string pieceName
                required property bool daily
                required property string replay

                objectName: "historyRow_" + index
                width: parent.width
                height: surface.rowHeight
                radius: 4
                // Every other round on a lighter band, so a line is easy to follow.
                color: index % 2 === 0 ? Colors.veilLight : "transparent"

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 16

                    Row {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 3
                        spacing: 8
                        clip: true
                        GameText {
                            objectName: "date"
                            text: round.date
                        }
                        GameText {
                            objectName: "dailyMark"
                            visible: round.daily
                            text: "Daily"
                            color: Colors.accent
                            font.weight: 800
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        Layout.fillHeight: true

                        Rectangle {
                            objectName: "outcome"
                            anchors.verticalCenter: parent.verticalCenter
                            width: outcomeText.implicitWidth + 16
                            height: outcomeText.implicitHeight + 4
                            radius: 4
                            color: round.won ? Colors.accentWash : Colors.mutedWash

                            GameText {
                                id: outcomeText
                                anchors.centerIn: parent
                                text: round.outcome
                                color: round.won ? Colors.accent : Colors.inkSoft
                                font.weight: 800
                            }
                        }
                    }
                    GameText {
                        objectName: "turnsSurvived"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        text: String(round.turnsSurvived)
                        font.weight: 900
                    }
                    GameText {
                        objectName: "piecesKilled"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        text: String(round.piecesKilled)
                        font.weight: 900
                    }
                    Row {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 3
                        spacing: 8

                        PieceGraphic {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 28
                            height: 28
                            visible: round.piece !== null
                            graphic: round.piece ? round.piece.graphic : []
                            color: Colors.accent
                        }
                        GameText {
                            objectName: "pieceName"
                            anchors.verticalCenter: parent.verticalCenter
                            text: round.pieceName
                            color: round.piece ? Colors.ink : Colors.inkMuted
                        }
                    }
                    Row {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 3
                        spacing: 4

                        GameText {
                            objectName: "seed"
                            anchors.verticalCenter: parent.verticalCenter
                            text: round.seed
                        }
                        GameIconButton {
                            objectName: "copySeed"
                            anchors.verticalCenter: parent.verticalCenter
                            scale: 0.8
                            icon: Clipboard.text === round.seed
                                  ? ({ family: "FontAwesomeSolid", codePoint: 0xF00C, text: "\uF00C" })
                                  : ({ family: "FontAwesomeRegular", codePoint: 0xF0C5, text: "\uF0C5" })
                            pressedAction: function () { Clipboard.copy(round.seed); }
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        Layout.fillHeight: true
                        GameTextButton {
                            objectName: "watchReplay"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: round.replay !== ""
                            text: "Watch"
                            pressedAction: function () { App.rounds.watch(round.replay); }
                        }
                    }
                }
            }
        }
    }

    component HeaderText: GameText {
        Layout.fillWidth: true
        elide: Text.ElideRight
        color: Colors.inkMuted
        font.pixelSize: 16
    }
}
