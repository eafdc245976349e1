import QtQuick
import Morvane

// Where a kind's moves reach: the piece in the middle of a square of white
// tiles, each marked with what the moves apply there, the way the board
// previews them. The square takes the given width.
Item {
    id: root

    property PieceKind kind: null

    readonly property alias pattern: patternModel
    readonly property real gap: 4
    readonly property real tileSize: Math.max(0, (width - gap * (patternModel.size - 1))
                                                 / patternModel.size)

    implicitWidth: 400
    implicitHeight: width

    MovePatternModel {
        id: patternModel
        kind: root.kind
    }

    Repeater {
        model: patternModel.cells

        Item {
            id: cell
            required property int col
            required property int row
            required property bool center
            required property var moves

            x: col * (root.tileSize + root.gap)
            y: row * (root.tileSize + root.gap)
            width: root.tileSize
            height: root.tileSize

            Rectangle {
                anchors.fill: parent
                radius: 4
                color: Colors.paper
                antialiasing: true
            }
            PieceGraphic {
                anchors.fill: parent
                anchors.margins: 4
                visible: cell.center
                graphic: cell.center && root.kind ? root.kind.graphic : []
            }
            TileForeground {
                anchors.fill: parent
                moves: cell.moves
            }
        }
    }
}
