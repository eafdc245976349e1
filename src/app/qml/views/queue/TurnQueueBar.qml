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

    // Two rows at most, so the queue never reaches over the board; more
    // scroll, by wheel or drag. A press that turns into a drag scrolls
    // rather than presses the item under it.
    Flickable {
        id: scroller
        objectName: "queueScroller"
        readonly property real itemHeight: 64
        readonly property real rowGap: 8
        width: parent.width
        implicitHeight: Math.min(items.implicitHeight, 2 * itemHeight + rowGap)
        height: implicitHeight
        contentWidth: width
        contentHeight: items.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        // Brings an item's row into view, gliding there.
        function reveal(item) {
            const top = item.y
            const bottom = item.y + item.height
            let to = contentY
            if (top < contentY)
                to = top
            else if (bottom > contentY + height)
                to = bottom - height
            if (to === contentY)
                return
            scroll.to = Math.max(0, Math.min(contentHeight - height, to))
            scroll.restart()
        }
        NumberAnimation {
            id: scroll
            target: scroller
            property: "contentY"
            duration: 200
            easing.type: Easing.OutCubic
        }

        Flow {
            id: items
            objectName: "queueItems"
            width: scroller.width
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

                    // The piece acting is the one selected while a turn
                    // plays: its row scrolls into view.
                    onSelectedChanged: if (selected && bar.round.screen.running) scroller.reveal(entry)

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
}
