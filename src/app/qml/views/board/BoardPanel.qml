import QtQuick
import Morvane

// The board of the round in a pan-and-zoom area: backgrounds, contents
// (pieces, king moves, drop tiles), move previews and chain arrows, each a
// layer of its own. Pieces are keyed by piece, so a piece that moves glides
// from its old tile to the new one. The pieces' animations keep pace with the
// round's playback speed; at "skip" the board shows where things end.
Item {
    id: panel

    required property GameRouteState round
    // Where no bar covers the board, from the top of the panel.
    property real clearTop: 0
    property real clearBottom: height

    readonly property BoardModel board: round.board
    readonly property real tileSize: 72
    readonly property bool running: round.screen.running
    readonly property PlaybackModel playback: round.playback

    PanArea {
        id: pan
        objectName: "panArea"
        anchors.fill: parent
        factor: panel.board.factor
        clearTop: panel.clearTop
        clearBottom: panel.clearBottom
        contentWidth: canvas.width
        contentHeight: canvas.height

        Item {
            id: canvas
            objectName: "boardCanvas"
            width: panel.board.side * panel.tileSize
            height: width

            // A tap anywhere on the board clicks.
            TapHandler {
                gesturePolicy: TapHandler.DragThreshold
                onPressedChanged: if (pressed) App.audio.playClick()
            }

            Repeater {
                model: panel.board.tiles
                TileBackground {
                    x: model.col * panel.tileSize
                    y: model.row * panel.tileSize
                    width: panel.tileSize
                    height: panel.tileSize
                    light: model.light
                    outer: model.outer
                    neighbours: model.neighbours
                    animationScale: panel.playback.animationScale
                }
            }

            // Empty contents: drop tiles while a piece is dragged, king moves.
            Repeater {
                model: panel.board.tiles
                Item {
                    id: empty
                    readonly property int coordX: model.coordX
                    readonly property int coordY: model.coordY
                    readonly property bool dropTarget: model.dropTarget
                    readonly property bool kingMove: model.kingMove
                    x: model.col * panel.tileSize
                    y: model.row * panel.tileSize
                    width: panel.tileSize
                    height: panel.tileSize
                    enabled: !panel.running
                    visible: dropTarget || kingMove

                    Loader {
                        anchors.fill: parent
                        sourceComponent: empty.dropTarget ? dropTile : empty.kingMove ? kingTile : null
                    }
                    Component {
                        id: dropTile
                        TileContentDragTarget {
                            objectName: "dropTile_" + empty.coordX + "_" + empty.coordY
                            enterAction: () => panel.board.enter(empty.coordX, empty.coordY)
                            willAccept: piece => panel.board.willAccept(empty.coordX, empty.coordY,
                                                                        piece)
                            leaveAction: () => panel.board.leave()
                            acceptAction: piece => panel.board.accept(empty.coordX, empty.coordY,
                                                                      piece)
                        }
                    }
                    Component {
                        id: kingTile
                        TileContentMovement {
                            objectName: "kingMove_" + empty.coordX + "_" + empty.coordY
                            pressedAction: () => panel.board.pressCoord(empty.coordX, empty.coordY)
                        }
                    }
                }
            }

            // Pieces, keyed by piece: each glides to its tile. They stand on
            // their coordinates in a layer that moves with the board, so when
            // the king steps and the board's centre follows, the board and
            // the pieces that stayed move together at once and only a piece
            // that changed tiles glides.
            Item {
                id: piecesLayer
                x: (panel.board.coordExtent - panel.board.centerX) * panel.tileSize
                y: (panel.board.coordExtent - panel.board.centerY) * panel.tileSize

                Repeater {
                    model: panel.board.pieces
                    TileContentPiece {
                        id: content

                        objectName: "pieceTile_" + model.piece.id
                        piece: model.piece
                        readonly property real targetX: model.coordX * panel.tileSize
                        readonly property real targetY: model.coordY * panel.tileSize
                        x: targetX
                        y: targetY
                        Behavior on x {
                            enabled: panel.playback.animated
                            NumberAnimation {
                                duration: 300 * panel.playback.animationScale
                                easing.type: Easing.InOutCirc
                            }
                        }
                        Behavior on y {
                            enabled: panel.playback.animated
                            NumberAnimation {
                                duration: 300 * panel.playback.animationScale
                                easing.type: Easing.InOutCirc
                            }
                        }
                        animationScale: panel.playback.animationScale

                        width: panel.tileSize
                        height: panel.tileSize
                        enabled: !panel.running
                        moving: x !== targetX || y !== targetY
                        selected: model.selected && !moving
                        focused: model.focused && !moving
                        pressedAction: () => panel.board.pressCoord(model.coordX, model.coordY)
                        hoverAction: hovered => panel.board.hoverPiece(hovered ? model.piece : null)
                    }
                }
            }

            Repeater {
                model: panel.board.tiles
                // Only tiles the active piece reaches carry a preview, kept
                // until it has faded away.
                Loader {
                    id: preview
                    // The preview is still on screen, fading away.
                    property bool lingering: false
                    x: model.col * panel.tileSize
                    y: model.row * panel.tileSize
                    width: panel.tileSize
                    height: panel.tileSize
                    active: model.moves.length > 0 || lingering
                    sourceComponent: TileForeground {
                        moves: model.moves
                        pulse: model.pulse
                        pulseBorder: model.pulseBorder
                        onVisibleChanged: preview.lingering = visible
                    }
                }
            }

            Repeater {
                model: panel.board.arrows
                ChainArrow {
                    readonly property real side: panel.tileSize * 0.2 + 8
                    width: side
                    height: side
                    x: ((model.fromCol + model.toCol) / 2 + 0.5) * panel.tileSize - side / 2
                    y: ((model.fromRow + model.toRow) / 2 + 0.5) * panel.tileSize - side / 2
                    angle: model.angle
                    color: model.color
                }
            }
        }
    }
}
