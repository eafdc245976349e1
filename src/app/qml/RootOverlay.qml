import QtQuick
import Morvane

// The topmost layer of the canvas, above every route: the saving indicator,
// then the tooltip, then the dragged piece. It never takes the pointer.
Item {
    id: overlay

    readonly property bool saving: App.playerSave.initialized && App.playerSave.hasProfile
                                   && App.playerSave.isSaving

    // Saving indicator, 16 from the bottom right corner.
    Loader {
        objectName: "savingIndicator"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        active: overlay.saving
        sourceComponent: AnimatedEntry {
            alignment: Qt.AlignBottom | Qt.AlignRight
            LoadingIndicator {
                text: "Saving..."
            }
        }
    }

    // Tooltip, beside the control it belongs to and towards the canvas centre:
    // level with its top when it sits in the upper half, with its bottom
    // otherwise; right of it in the left half, left of it in the right half.
    Item {
        id: tooltipLayer
        objectName: "tooltipLayer"

        readonly property rect anchorRect: App.mediaQuery.anchorToCanvas(App.tooltip.anchor)
        readonly property bool fromTop: anchorRect.y + anchorRect.height / 2 < overlay.height / 2
        readonly property bool toRight: anchorRect.x + anchorRect.width / 2 < overlay.width / 2

        visible: App.tooltip.showing
        width: App.env.isDesktop ? 350 : 250
        height: tooltipLoader.item ? tooltipLoader.item.height : 0
        x: toRight ? anchorRect.x + anchorRect.width + 8 : anchorRect.x - 8 - width
        y: fromTop ? anchorRect.y : anchorRect.y + anchorRect.height - height

        Loader {
            id: tooltipLoader
            width: parent.width
            active: App.tooltip.showing
            sourceComponent: AnimatedEntry {
                width: tooltipLayer.width
                height: card.item ? card.item.implicitHeight : 0
                alignment: Qt.AlignTop
                distance: 16
                Loader {
                    id: card
                    width: tooltipLayer.width
                    sourceComponent: App.tooltip.content
                }
            }
        }
    }

    // The dragged piece, centred on the pointer. It follows the drag store's
    // position feed alone, so a pointer move repaints this layer and nothing
    // else.
    Item {
        id: dragLayer
        objectName: "dragLayer"

        readonly property GamePiece piece: App.dragDrop.isDragging ? App.dragDrop.draggedPiece() : null

        visible: piece !== null
        width: 72
        height: 72

        function follow(position) {
            const point = App.mediaQuery.windowToCanvas(position)
            x = point.x - width / 2
            y = point.y - height / 2
        }

        Connections {
            target: App.dragDrop
            function onGlobalOffset(position) {
                dragLayer.follow(position)
            }
            function onChanged() {
                if (App.dragDrop.isDragging)
                    dragLayer.follow(App.dragDrop.globalPosition)
            }
        }

        Loader {
            anchors.fill: parent
            active: dragLayer.piece !== null
            sourceComponent: PieceWidget {
                piece: dragLayer.piece
                showRank: true
                showEffects: true
            }
        }
    }
}
