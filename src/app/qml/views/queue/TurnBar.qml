import QtQuick
import QtQuick.Layouts
import Morvane

// Where the round stands: the way out, the turn number, the playback speed
// and the button that plays the next turn, over the current turn and the few
// that follow.
Surface {
    id: bar

    required property GameRouteState round

    readonly property TurnBarModel turns: round.turnBar
    readonly property GameScreenState screen: round.screen
    readonly property PlaybackModel playback: round.playback
    // Room for the widest speed label as it grows under the pointer.
    readonly property real speedWidth: App.env.isDesktop ? 80 : 112

    inset: 16

    Column {
        width: bar.width - 2 * bar.inset

        RowLayout {
            width: parent.width
            spacing: 0

            GameExitButton {
                objectName: "exitButton"
                pressedAction: bar.screen.canExit ? () => bar.screen.exitPressed() : null
                tooltip: App.env.isDesktop ? exitTip : null
            }
            GameIconButton {
                id: undoButton
                objectName: "undoButton"
                icon: ({ family: "FontAwesomeSolid", codePoint: 0xF0E2, text: "\uF0E2" })
                pressedAction: bar.round.canUndo ? () => bar.round.undo() : null
                tooltip: undoTip
                // A disabled button shows no tooltip of its own: this one
                // still says why it cannot undo.
                HoverHandler {
                    enabled: !bar.round.canUndo
                    onHoveredChanged: {
                        if (hovered)
                            App.tooltip.showTooltip(undoButton.mapToItem(null, 0, 0, undoButton.width,
                                                                         undoButton.height), undoTip);
                        else if (App.tooltip.content === undoTip)
                            App.tooltip.hideTooltip();
                    }
                }
            }
            // Balances the speed control, so the turn number stays centred.
            Item { Layout.preferredWidth: bar.speedWidth - undoButton.width }
            // The turn, and under it what the round is heading for: the
            // next wave and the boss, or the boss's health once it is out.
            Column {
                // All the row leaves, never the titles' own widths: a long
                // title shrinks instead of pushing the buttons aside.
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.minimumWidth: 0
                Layout.alignment: Qt.AlignVCenter

                GameText {
                    objectName: "turnText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    // The final turn's title is long: it shrinks to its room.
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 16
                    text: bar.turns.turnText
                    // With the line under it, no taller than the buttons
                    // beside it: the bar keeps its height, the board its room.
                    font.pixelSize: bar.turns.outlook !== "" ? 28 : 36
                    font.weight: 800
                    lineHeight: 0.9
                }
                GameText {
                    objectName: "turnOutlook"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    elide: Text.ElideRight
                    visible: text !== ""
                    text: bar.turns.outlook
                    color: Colors.inkSoft
                    font.pixelSize: 15
                    lineHeight: 0.9
                }
            }
            // Open while a turn plays too: a change holds from the round's
            // next wait on.
            GameTextButton {
                objectName: "playbackSpeedButton"
                Layout.preferredWidth: bar.speedWidth
                text: bar.playback.label
                tooltip: speedTooltip
                pressedAction: () => bar.playback.cycle()
            }
            GameIconButton {
                objectName: "beginTurnButton"
                icon: ({ family: "FontAwesomeSolid", codePoint: 0xF144, text: "\uF144" })
                // Offered for the whole planning phase; the command itself
                // waits for the round to be idle.
                pressedAction: bar.screen.offersTurn ? () => bar.screen.beginTurn() : null
                tooltip: App.env.isDesktop ? beginTurnTip : null
            }
        }

        GameHorizontalDivider {
            width: parent.width
            margin: 16
        }

        // The turns centred, and the threats toggle at the end of their row:
        // the row above is full on touch screens.
        Item {
            width: parent.width
            height: turnChips.height

            Row {
                id: turnChips
                objectName: "turnChips"
                anchors.centerIn: parent

                // The caret stands after the current turn, or alone without one.
                Caret { visible: !bar.turns.hasCurrent }

                Repeater {
                    model: bar.turns.chips

                    Row {
                        id: entry
                        // The turn's index in the schedule, as text.
                        required property string key
                        required property bool isCurrent
                        required property int kind
                        required property string name
                        required property color color
                        required property var description
                        required property bool expandsBoard
                        required property int wavePoints

                        Item { width: entry.isCurrent ? 4 : 12; height: 1 }
                        TurnChip {
                            objectName: "turnChip" + entry.key
                            anchors.verticalCenter: parent.verticalCenter
                            isCurrent: entry.isCurrent
                            kind: entry.kind
                            name: entry.name
                            turnColor: entry.color
                            description: entry.description
                            expandsBoard: entry.expandsBoard
                            wavePoints: entry.wavePoints
                        }
                        Item { width: 12; height: 1; visible: entry.isCurrent }
                        Caret {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: entry.isCurrent
                        }
                    }
                }
            }

            // Open while a turn plays too: the threats follow the round.
            GameIconButton {
                id: threatsButton
                objectName: "threatsButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                // As tall as the turn chips, so the bar keeps its height.
                width: turnChips.height
                height: width
                icon: ({ family: "FontAwesomeSolid", codePoint: 0xF05B, text: "\uF05B" })
                selected: bar.round.board.threatsToggled
                pressedAction: () => bar.round.board.toggleThreats()
                tooltip: App.env.isDesktop ? threatsTip : null
            }
        }

        // What must be known before the next turn (the king boxed in), in
        // the controller's words.
        Item {
            width: parent.width
            height: warningRow.height + 12
            visible: bar.turns.warning !== ""

            Row {
                id: warningRow
                objectName: "turnWarning"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: 8

                TextIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ({ family: "FontAwesomeSolid", codePoint: 0xF071, text: "\uF071" })
                    size: 20
                    color: Colors.danger
                }
                GameText {
                    objectName: "turnWarningText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, warningRow.parent.width - 28)
                    wrapMode: Text.Wrap
                    text: bar.turns.warning
                    color: Colors.dangerInk
                    font.pixelSize: 18
                }
            }
        }
    }

    // The keys of the buttons, on desktops.
    Component {
        id: exitTip
        KeyTooltip {
            hotkeys: bar.round.hotkeys
            action: GameHotkeys.Back
        }
    }
    Component {
        id: beginTurnTip
        KeyTooltip {
            hotkeys: bar.round.hotkeys
            action: GameHotkeys.BeginTurn
        }
    }
    Component {
        id: threatsTip
        KeyTooltip {
            hotkeys: bar.round.hotkeys
            action: GameHotkeys.ToggleThreats
        }
    }
    Component {
        id: undoTip
        GameTooltip {
            objectName: "undoTooltip"
            title: "Undo"
            body: bar.round.undoTip
        }
    }
    Component {
        id: speedTooltip
        GameTooltip {
            title: "Playback speed"
            body: "How fast a turn plays. The options keep the speed each round starts at."
        }
    }

    component Caret: TextIcon {
        icon: ({ family: "FontAwesomeSolid", codePoint: 0xF0DA, text: "\uF0DA" })
        size: 24
        color: Colors.inkFaint
    }
}
