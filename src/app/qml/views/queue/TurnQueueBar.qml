import QtQuick
import Morvane

// The board pieces in the order they will act. Choosing or hovering one here
// goes straight to the round's focus store, so the board follows the queue.
// While a turn plays the queue only watches.
LabeledSurface {
    id: bar

    required property GameRouteState round

    label: "Piece Queue"
    labelBelow: true
    inset: 8
    tooltip: Component {
        GameTooltip {
            title: "Piece Queue"
            bodyComponent: Component {
                RichDescription {
                    fontSize: 16
                    fontWeight: 500
                    spans: [
                        { kind: "text", text: "Pieces execute their moves based on their position in the queue" },
                        { kind: "lineBreak" },
                        { kind: "text", text: "The order of pieces can be influenced by effects such as" },
                        Object.assign({ kind: "effect" }, Content.effect("Haste")),
                        { kind: "text", text: "and" },
                        Object.assign({ kind: "effect" }, Content.effect("Slowness")),
                        { kind: "lineBreak" },
                        { kind: "text", text: "Player pieces always execute their moves first" },
                    ]
                }
            }
        }
    }

    Flow {
        objectName: "queueItems"
        width: parent.width
        spacing: 8
        enabled: !bar.round.screen.running

        Repeater {
            model: bar.round.queue

            AnimatedEntry {
                id: entry
                required property int index
                required property GamePiece piece
                required property bool selected
                required property bool focused
                required property bool isStatic

                alignment: Qt.AlignBottom | Qt.AlignHCenter
                width: 48
                height: 64

                TurnQueueItem {
                    objectName: "queueItem" + entry.index
                    anchors.fill: parent
                    piece: entry.piece
                    selected: entry.selected
                    focused: entry.focused
                    isStatic: entry.isStatic
                    pressedAction: () => bar.round.screen.selectPiece(entry.piece)
                    hoverAction: hovered => bar.round.screen.hoverPiece(hovered ? entry.piece : null)
                }
            }
        }
    }
}
