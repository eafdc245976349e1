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
    property real clearLeft: 0
    property real clearRight: width
    // Panels hanging into that space from its top (rectangles in the panel's
    // units): the board keeps out from under those it would stand under.
    property var columns: []

    readonly property BoardModel board: round.board
    readonly property real tileSize: 72
    readonly property bool running: round.screen.running
    readonly property PlaybackModel playback: round.playback

    // What every text drawn on a tile multiplies its size by, so that it
    // stays readable on a small board.
    readonly property real tileTextScale: BoardFit.tileTextScale(
                                              pan.viewScale * App.mediaQuery.viewportScaling)

    // Back to the fitted view, which the board's frame shows with a pulse
    // even when the view is fitted already.
    function fit() {
        pan.fit()
        fitPulse.restart()
    }

    // A piece released over board tile (x, y): the screen issues what that
    // means and, refused, says why at the pointer.
    function drop(x, y, piece, at) {
        if (at === undefined)
            board.accept(x, y, piece)
        else
            round.screen.dropPiece(x, y, piece, at)
    }

    // The board grows, or the king steps and the board follows it: a fitted
    // view fits again. A view the player took stays as it is: zoomed as they
    // zoomed it, and over the tiles they were looking at.
    readonly property string fitKey: [board.size, board.fitSide].join()
    onFitKeyChanged: if (pan.fitted) pan.fit()
    readonly property point center: Qt.point(board.centerX, board.centerY)
    property point _lastCenter: center
    onCenterChanged: {
        if (pan.fitted)
            pan.fit()
        else
            pan.follow((center.x - _lastCenter.x) * tileSize, (center.y - _lastCenter.y) * tileSize)
        _lastCenter = center
    }

    Connections {
        target: panel.round.hotkeys
        function onFitRequested() {
            panel.fit()
        }
        function onScrollRequested(dx, dy) {
            pan.scrollBy(-dx * pan.scrollStep * pan.viewScale, -dy * pan.scrollStep * pan.viewScale)
        }
    }

    PanArea {
        id: pan
        objectName: "panArea"
        anchors.fill: parent
        clearTop: panel.clearTop
        clearBottom: panel.clearBottom
        clearLeft: panel.clearLeft
        clearRight: panel.clearRight
        columns: panel.columns
        contentWidth: canvas.width
        contentHeight: canvas.height
        fitWidth: panel.board.fitSide * panel.tileSize
        fitHeight: fitWidth
        minScale: BoardFit.minScale(panel.tileSize, App.mediaQuery.viewportScaling)
        scrollStep: panel.tileSize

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
                    required property int col
                    required property int row
                    required light
                    required outer
                    required neighbours
                    x: col * panel.tileSize
                    y: row * panel.tileSize
                    width: panel.tileSize
                    height: panel.tileSize
                    animationScale: panel.playback.animationScale
                }
            }

            // Empty contents: drop tiles while a piece is dragged, king moves.
            Repeater {
                model: panel.board.tiles
                Item {
                    id: empty
                    required property int coordX
                    required property int coordY
                    required property int col
                    required property int row
                    required property bool dropTarget
                    required property bool kingMove
                    x: col * panel.tileSize
                    y: row * panel.tileSize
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
                            acceptAction: (piece, at) => panel.drop(empty.coordX, empty.coordY,
                                                                    piece, at)
                            refuseAction: (piece, at) => panel.drop(empty.coordX, empty.coordY,
                                                                    piece, at)
                        }
                    }
                    Component {
                        id: kingTile
                        TileContentMovement {
                            objectName: "kingMove_" + empty.coordX + "_" + empty.coordY
                            pressedAction: () => panel.board.pressCoord(empty.coordX, empty.coordY)
                            enterAction: () => panel.board.enter(empty.coordX, empty.coordY)
                            willAccept: piece => panel.board.willMoveKing(empty.coordX, empty.coordY,
                                                                          piece)
                            leaveAction: () => panel.board.leave()
                            acceptAction: () => panel.board.moveKing(empty.coordX, empty.coordY)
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
                    // The row on an item of its own: the tile shows the row's
                    // selection and focus only while it stands still.
                    Item {
                        id: content
                        required property GamePiece piece
                        required property int coordX
                        required property int coordY
                        required property bool selected
                        required property bool focused
                        required property bool draggable

                        readonly property real targetX: coordX * panel.tileSize
                        readonly property real targetY: coordY * panel.tileSize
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
                        width: panel.tileSize
                        height: panel.tileSize

                        TileContentPiece {
                            objectName: "pieceTile_" + content.piece.id
                            anchors.fill: parent
                            piece: content.piece
                            animationScale: panel.playback.animationScale
                            textScale: panel.tileTextScale
                            enabled: !panel.running
                            moving: content.x !== content.targetX || content.y !== content.targetY
                            selected: content.selected && !moving
                            focused: content.focused && !moving
                            draggable: content.draggable && !panel.running
                            pressedAction: () => panel.board.pressCoord(content.coordX, content.coordY)
                            hoverAction: hovered => panel.board.hoverPiece(hovered ? content.piece : null)
                        }
                    }
                }
            }

            // What the enemies would do next turn, while the threats are shown.
            Repeater {
                model: panel.board.tiles
                Loader {
                    id: threatTile
                    required property int col
                    required property int row
                    required property int threat
                    required property int threatDamage
                    required property bool threatDies
                    required property var threatEffects
                    x: col * panel.tileSize
                    y: row * panel.tileSize
                    width: panel.tileSize
                    height: panel.tileSize
                    z: threat === 3 ? 1 : 0
                    active: threat > 0
                    sourceComponent: TileThreat {
                        level: threatTile.threat
                        damage: threatTile.threatDamage
                        dies: threatTile.threatDies
                        effects: threatTile.threatEffects
                        textScale: panel.tileTextScale
                    }
                }
            }

            Repeater {
                model: panel.board.tiles
                // Only tiles the active piece reaches carry a preview, kept
                // until it has faded away.
                Loader {
                    id: preview
                    required property int col
                    required property int row
                    required property var moves
                    required property bool pulse
                    required property bool pulseBorder
                    // The preview is still on screen, fading away.
                    property bool lingering: false
                    x: col * panel.tileSize
                    y: row * panel.tileSize
                    width: panel.tileSize
                    height: panel.tileSize
                    active: moves.length > 0 || lingering
                    sourceComponent: TileForeground {
                        moves: preview.moves
                        pulse: preview.pulse
                        pulseBorder: preview.pulseBorder
                        textScale: panel.tileTextScale
                        onVisibleChanged: preview.lingering = visible
                    }
                }
            }

            // Friendly fire of the piece being placed or picked, over its
            // previews: the warning is what matters there.
            Repeater {
                model: panel.board.tiles
                Loader {
                    id: fireTile
                    required property int col
                    required property int row
                    required property int harm
                    required property int placementHarm
                    x: col * panel.tileSize
                    y: row * panel.tileSize
                    width: panel.tileSize
                    height: panel.tileSize
                    z: harm === 2 ? 1 : 0
                    active: harm > 0 || placementHarm > 0
                    sourceComponent: TileFriendlyFire {
                        harm: fireTile.harm
                        placementHarm: fireTile.placementHarm
                        textScale: panel.tileTextScale
                    }
                }
            }

            // Tiles where the piece being placed or picked would leave the
            // king boxed in, with nothing to be placed after it.
            Repeater {
                model: panel.board.tiles
                Loader {
                    id: boxTile
                    required property int coordX
                    required property int coordY
                    required property int col
                    required property int row
                    required property bool boxesIn
                    x: col * panel.tileSize
                    y: row * panel.tileSize
                    width: panel.tileSize
                    height: panel.tileSize
                    active: boxesIn
                    sourceComponent: TileBoxesIn {
                        objectName: "boxesIn_" + boxTile.coordX + "_" + boxTile.coordY
                        textScale: panel.tileTextScale
                    }
                }
            }

            // The forecast of the coming turn: on the king's steps and on the
            // drop tiles where a placement keeps the king alive.
            Repeater {
                model: panel.board.tiles
                Loader {
                    id: stepTile
                    required property int coordX
                    required property int coordY
                    required property int col
                    required property int row
                    required property bool step
                    required property int stepDamage
                    required property bool stepDies
                    required property bool placementSaves
                    x: col * panel.tileSize
                    y: row * panel.tileSize
                    width: panel.tileSize
                    height: panel.tileSize
                    active: (step || placementSaves) && !panel.running
                    sourceComponent: TileStepForecast {
                        objectName: "stepTile_" + stepTile.coordX + "_" + stepTile.coordY
                        step: stepTile.step
                        damage: stepTile.stepDamage
                        dies: stepTile.stepDies
                        saves: stepTile.placementSaves && !stepTile.step
                        textScale: panel.tileTextScale
                    }
                }
            }

            // On the pieces: what the king is left with, and the order in
            // which the blows that harm it land.
            Item {
                x: piecesLayer.x
                y: piecesLayer.y
                visible: !panel.running
                Repeater {
                    model: panel.board.pieces
                    Loader {
                        id: fate
                        required property int coordX
                        required property int coordY
                        required property bool forecast
                        required property bool king
                        required property int forecastHp
                        required property bool forecastDies
                        required property int kingHarmOrder
                        x: coordX * panel.tileSize
                        y: coordY * panel.tileSize
                        width: panel.tileSize
                        height: panel.tileSize
                        active: forecast && ((king && !panel.board.threatsShown) || kingHarmOrder > 0)
                        sourceComponent: PieceForecastMark {
                            king: fate.king
                            hp: fate.forecastHp
                            dies: fate.forecastDies
                            order: fate.kingHarmOrder
                            textScale: panel.tileTextScale
                        }
                    }
                }
            }

            // The fitted part's frame, which pulses when the view is fitted
            // on the player's word.
            Rectangle {
                id: fitFrame
                objectName: "fitPulse"
                readonly property real side: panel.board.fitSide * panel.tileSize
                property real pulse: 0
                anchors.centerIn: parent
                width: side + 2 * border.width
                height: width
                radius: 10
                color: "transparent"
                border.color: Colors.gold
                border.width: 4 + 6 * pulse
                opacity: pulse
                visible: pulse > 0
                SequentialAnimation {
                    id: fitPulse
                    NumberAnimation {
                        target: fitFrame; property: "pulse"
                        from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        target: fitFrame; property: "pulse"
                        to: 0; duration: 450; easing.type: Easing.InCubic
                    }
                }
            }

            Repeater {
                model: panel.board.arrows
                ChainArrow {
                    required property int fromCol
                    required property int fromRow
                    required property int toCol
                    required property int toRow
                    required angle
                    required color
                    readonly property real side: panel.tileSize * 0.2 + 8
                    width: side
                    height: side
                    x: ((fromCol + toCol) / 2 + 0.5) * panel.tileSize - side / 2
                    y: ((fromRow + toRow) / 2 + 0.5) * panel.tileSize - side / 2
                }
            }
        }
    }

    // A drop over the board that no tile took (a tile taken, out of reach,
    // a king boxed in): the tile under the pointer is asked, and says why.
    PieceDropArea {
        objectName: "boardDropArea"
        underOthers: true
        x: panel.clearLeft
        y: panel.clearTop
        width: Math.max(0, panel.clearRight - panel.clearLeft)
        height: Math.max(0, panel.clearBottom - panel.clearTop)
        refuseAction: (piece, at) => {
            const here = panel.mapFromItem(null, at.x, at.y)
            for (const column of panel.columns) {
                if (here.x >= column.x && here.x < column.x + column.width
                        && here.y >= column.y && here.y < column.y + column.height)
                    return
            }
            const onCanvas = canvas.mapFromItem(null, at.x, at.y)
            const col = Math.floor(onCanvas.x / panel.tileSize)
            const row = Math.floor(onCanvas.y / panel.tileSize)
            if (col < 0 || row < 0 || col >= panel.board.side || row >= panel.board.side)
                return
            panel.drop(col - panel.board.coordExtent + panel.board.centerX,
                       row - panel.board.coordExtent + panel.board.centerY, piece, at)
        }
    }

    // The coming turn in words, at the top of the clear space, over the
    // board's edge (its outer ring, on a fitted board): a strip kept for it
    // would cost every board its size.
    ForecastBanner {
        objectName: "forecastBanner"
        board: panel.board
        visible: lines.length > 0 && !panel.running
        maxWidth: Math.max(200, panel.clearRight - panel.clearLeft - 2 * BoardFit.margin)
        x: (panel.clearLeft + panel.clearRight - width) / 2
        y: panel.clearTop + 4
    }

    // Back to the fitted view, at the clear space's bottom right corner.
    GameIconButton {
        id: fitButton
        objectName: "fitButton"
        x: panel.clearRight - BoardFit.margin - width
        y: panel.clearBottom - BoardFit.margin - height
        icon: ({ family: "FontAwesomeSolid", codePoint: 0xF065, text: "\uF065" })
        pressedAction: () => panel.fit()
        tooltip: App.env.isDesktop ? fitKeyTip : fitTip
    }
    Component {
        id: fitKeyTip
        KeyTooltip {
            hotkeys: panel.round.hotkeys
            action: GameHotkeys.FitBoard
        }
    }
    Component {
        id: fitTip
        GameTooltip {
            title: panel.round.hotkeys.title(GameHotkeys.FitBoard)
        }
    }
}
