import QtQuick
import Morvane

// The board pieces in the order they will act. Choosing or hovering one here
// goes straight to the round's focus store, so the board follows the queue.
// While a turn plays the queue only watches.
LabeledSurface {
    id: bar

    required property GameRouteState round

    label: Content.note("pieceQueue").title
    labelBelow: true
    inset: 8
    tooltip: Component {
        GameTooltip {
            title: Content.note("pieceQueue").title
            bodyComponent: Component {
                RichDescription {
                    fontSize: 16
                    fontWeight: 500
                    spans: Content.note("pieceQueue").text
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
