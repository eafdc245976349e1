import QtQuick
import Morvane

// One place of the shop: the piece for sale with its price, or a blank line
// when the place is empty. A piece the player cannot pay for is shown faded
// and can be neither chosen nor dragged; it still answers hover, so its card
// can be read, and a press on it says why it cannot be bought.
Item {
    id: slot

    property GamePiece piece: null
    property bool selected: false
    property bool canBuy: false
    // Called with the piece (or null) to select or deselect it.
    property var selectAction: null
    // Called with the piece on entry and null on exit.
    property var hoverAction: null
    // Called with the piece the player cannot pay for and where it was
    // pressed (window coordinates).
    property var refuseAction: null

    readonly property alias buttonState: controlState
    readonly property bool dragging: input.dragging

    implicitWidth: 64
    implicitHeight: 64

    GameButtonState {
        tooltips: App.tooltip
        id: controlState
        item: slot
        enabled: true
    }

    BlankLine {
        anchors.centerIn: parent
        visible: slot.piece === null
    }

    // Keyed by the piece: a restocked place brings its new piece in again.
    Repeater {
        model: slot.piece ? [slot.piece] : []

        AnimatedEntry {
            id: entry
            required property GamePiece modelData

            anchors.fill: parent
            alignment: Qt.AlignTop | Qt.AlignHCenter

            Item {
                anchors.fill: parent

                PriceTag {
                    objectName: "shopPiece"
                    anchors.fill: parent
                    visible: !slot.dragging
                    price: entry.modelData.kind.cost
                    opacity: slot.canBuy ? 1 : 0.5
                    Behavior on opacity { NumberAnimation { duration: 100 } }

                    PieceWidget {
                        anchors.fill: parent
                        piece: entry.modelData
                        selected: slot.selected
                        pressed: controlState.pressed
                        focused: controlState.hovered
                    }
                }

                // Left behind while the piece itself follows the pointer.
                PieceGraphic {
                    anchors.fill: parent
                    anchors.margins: 8
                    visible: slot.dragging
                    opacity: 0.5
                    graphic: entry.modelData.kind.graphic
                }
            }
        }
    }

    // Under the pointer side, which lets presses through to here while the
    // piece cannot be bought.
    MouseArea {
        objectName: "unaffordableInput"
        anchors.fill: parent
        enabled: slot.piece !== null && !slot.canBuy
        onPressed: mouse => {
            if (typeof slot.refuseAction === "function")
                slot.refuseAction(slot.piece, mapToItem(null, mouse.x, mouse.y))
        }
    }

    PieceDragSource {
        id: input
        objectName: "slotInput"
        anchors.fill: parent
        hoverOnly: !slot.canBuy
        buttonState: controlState
        piece: slot.piece
        selected: slot.selected
        selectAction: slot.selectAction
        hoverAction: slot.hoverAction
    }
}
