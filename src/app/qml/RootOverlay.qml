import QtQuick
import QtQuick.Layouts
import Morvane

// The topmost layer of the canvas, above every route: the saving indicator,
// the notice of a profile that could not be written, then the tooltip, then
// the dragged piece. Only the notice takes the pointer.
Item {
    id: overlay

    // A screen that tells of a failed write in its own place (the options
    // screen, beside its save button) holds the notice back.
    property bool writeErrorShownInPlace: false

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

    // A failed write stays in view, wherever the player goes, until a write
    // goes through: the profile in memory is whole and waits to be written.
    Loader {
        objectName: "writeNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 16
        width: Math.min(parent.width - 32, 760)
        active: App.playerSave.hasProfile && App.playerSave.writeError !== ""
                && !overlay.writeErrorShownInPlace
        sourceComponent: AnimatedEntry {
            alignment: Qt.AlignTop | Qt.AlignHCenter
            distance: 100
            height: notice.implicitHeight
            Surface {
                id: notice
                width: parent.width
                inset: 16
                RowLayout {
                    anchors.fill: parent
                    spacing: 16
                    TextIcon {
                        Layout.alignment: Qt.AlignVCenter
                        icon: ({ family: "FontAwesomeSolid", codePoint: 0xF071, text: "\uF071" })
                        size: 28
                        color: Colors.danger
                    }
                    GameText {
                        objectName: "writeNoticeText"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 20
                        color: Colors.dangerInk
                        text: "Your profile could not be saved: " + App.playerSave.writeError
                              + ". Nothing is lost while the game stays open."
                    }
                    GameSurfaceButton {
                        objectName: "writeRetryButton"
                        Layout.alignment: Qt.AlignVCenter
                        text: "Try again"
                        pressedAction: App.playerSave.canRetryWrite
                                       ? function () { App.playerSave.retryWrite(); } : null
                    }
                }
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

        readonly property GamePiece piece: App.dragDrop.isDragging ? App.dragDrop.draggedQObject() as GamePiece : null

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
