import QtQuick
import Morvane

// A tile a dragged piece may be placed on. While a piece it accepts hovers
// over it, the piece's picture shows faintly where it would stand.
PieceDropArea {
    id: target
    onBoard: true

    readonly property bool hovering: hoveringPiece !== null

    Rectangle {
        anchors.fill: parent
        anchors.margins: target.hovering ? 2 : 4
        radius: 4
        color: ControlMath.faded(Colors.dropTarget, 0.25)
        border.width: 2
        border.color: Colors.dropTarget
        Behavior on anchors.margins { NumberAnimation { duration: 50 } }
    }

    PieceGraphic {
        anchors.fill: parent
        anchors.margins: 12
        graphic: target.hoveringPiece ? target.hoveringPiece.kind.graphic : []
        opacity: target.hovering ? 0.5 : 0
        Behavior on opacity { NumberAnimation { duration: 50 } }
    }
}
