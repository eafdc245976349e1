import QtQuick
import Morvane

// One place of the inventory. Pieces dragged from the shop are bought into
// it, pieces of the inventory are moved to it, and a piece of the kind it
// already holds is merged into it, each only when the round allows it. While
// a drag is on, the places that would take the piece show their corners; the
// one under an accepted piece draws them heavier and previews the piece.
Item {
    id: slot

    property GamePiece piece: null
    property bool selected: false
    // The dragged piece could be dropped here.
    property bool droppable: false
    // Called with a dragged piece: may it be dropped here?
    property var willAccept: null
    // Called with the piece dropped here and where (window coordinates).
    property var acceptAction: null
    // Called with a piece dropped here that the place would not take, and
    // where: to say why.
    property var refuseAction: null
    property var selectAction: null
    property var hoverAction: null

    readonly property alias buttonState: controlState
    readonly property bool dragging: input.dragging
    // The dragged piece while it hovers here and would be taken, else null.
    readonly property GamePiece hoveringPiece: dropArea.hoveringPiece
    readonly property bool dropHovered: hoveringPiece !== null

    implicitWidth: 64
    implicitHeight: 64

    GameButtonState {
        tooltips: App.tooltip
        id: controlState
        item: slot
        enabled: true
    }

    // Under the diamond, which covers it but for the corners.
    Rectangle {
        objectName: "slotBorder"
        anchors.fill: parent
        color: "transparent"
        border.color: slot.droppable ? Colors.ink : "transparent"
        border.width: slot.dropHovered ? 4 : 2
        Behavior on border.color { ColorAnimation { duration: 50 } }
        Behavior on border.width { NumberAnimation { duration: 50 } }
    }

    Rectangle {
        objectName: "slotDiamond"
        anchors.fill: parent
        rotation: 45
        scale: slot.dropHovered ? 1 : 1.3
        color: Colors.panel
        antialiasing: true
        Behavior on scale { NumberAnimation { duration: 50 } }
    }

    BlankLine {
        anchors.centerIn: parent
        opacity: slot.piece === null && !slot.droppable ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 50 } }
    }

    // An empty place previews the piece about to land in it.
    PieceGraphic {
        objectName: "dropPreview"
        anchors.fill: parent
        anchors.margins: 8
        visible: slot.piece === null && slot.dropHovered
        opacity: 0.25
        graphic: slot.hoveringPiece ? slot.hoveringPiece.kind.graphic : []
    }

    PieceWidget {
        objectName: "inventoryPiece"
        anchors.fill: parent
        visible: slot.piece !== null && !slot.dragging
        piece: slot.piece
        selected: slot.selected
        pressed: controlState.pressed
        focused: controlState.hovered
    }

    // Left behind while the piece itself follows the pointer.
    PieceGraphic {
        anchors.fill: parent
        anchors.margins: 8
        visible: slot.dragging
        opacity: 0.5
        graphic: slot.piece ? slot.piece.kind.graphic : []
    }

    PieceDropArea {
        id: dropArea
        anchors.fill: parent
        willAccept: piece => typeof slot.willAccept === "function" && slot.willAccept(piece)
        acceptAction: (piece, at) => {
            if (typeof slot.acceptAction === "function")
                slot.acceptAction(piece, at)
        }
        refuseAction: (piece, at) => {
            if (typeof slot.refuseAction === "function")
                slot.refuseAction(piece, at)
        }
    }

    PieceDragSource {
        id: input
        objectName: "slotInput"
        anchors.fill: parent
        enabled: slot.piece !== null
        buttonState: controlState
        piece: slot.piece
        selected: slot.selected
        selectAction: slot.selectAction
        hoverAction: slot.hoverAction
    }
}
