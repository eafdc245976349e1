import QtQuick
import QtTest
import Morvane
import "entries.js" as Entries

// The game screen driven as a player would: pointer drags from the shop and
// the inventory, taps on tiles, and turns begun with the turn bar's button,
// checking the round after every step.
Item {
    id: scene
    width: 1920
    height: 1080

    Component {
        id: gameRoute
        GameRoute { anchors.fill: parent }
    }
    Component {
        id: foreground
        TileForeground { width: 72; height: 72 }
    }
    // The canvas of an 800 × 1000 window: 864 × 1080 units.
    Item {
        id: narrow
        width: 864
        height: 1080
    }

    TestCase {
        name: "GameScreen"
        when: windowShown

        function init() {
            // A delegate that misses a role of its model is left out with
            // only this warning.
            failOnWarning(/Required property .* was not initialized/)
        }

        // A round with a known seed, idle and on screen.
        function startRound(seed, parentItem) {
            const route = createTemporaryObject(gameRoute, parentItem || scene)
            verify(route)
            route.state.seed = seed
            tryVerify(() => { TestClock.run(); return route.state.metaState === "idle" }, 5000,
                      "the round initialises after its first frame")
            tryVerify(() => {
                const live = Object.keys(route.stack._pages)
                return live.length === 1 && route.stack._pages["Game"].shown
            }, 5000, "only the game screen is up")
            // The bars come in from below; let them settle where the player sees them.
            tryVerify(() => Entries.settled(route), 5000, "the bars settle")
            return route
        }

        function item(root, name) {
            const found = findChild(root, name)
            verify(found, "no " + name)
            return found
        }

        // The first item below `root` whose objectName starts with `prefix`.
        function findByPrefix(root, prefix) {
            if (!root)
                return null
            if (root.objectName && root.objectName.startsWith(prefix))
                return root
            const kids = root.children || []
            for (let i = 0; i < kids.length; ++i) {
                const found = findByPrefix(kids[i], prefix)
                if (found)
                    return found
            }
            // A Loader's item is not among its children before it is parented.
            if (root.item)
                return findByPrefix(root.item, prefix)
            return null
        }

        function centre(target) {
            return target.mapToItem(scene, target.width / 2, target.height / 2)
        }

        // With the button held; drags reach the drop areas through posted
        // events, so the loop runs after each step.
        function moveInSteps(from, to) {
            for (let i = 1; i <= 12; ++i) {
                mouseMove(scene, from.x + (to.x - from.x) * i / 12, from.y + (to.y - from.y) * i / 12,
                          -1, Qt.LeftButton)
                wait(0)
            }
        }

        // Presses on `source`, starts a drag, then lets `target(route)` pick
        // where to go once the drop places show; releases there (or, with no
        // target, far away from every place).
        function drag(route, source, target) {
            const start = centre(source)
            mousePress(scene, start.x, start.y)
            moveInSteps(start, Qt.point(start.x, start.y - 40))
            verify(App.dragDrop.isDragging, "the drag started")
            const goal = target ? target(route) : null
            const end = goal ? centre(goal) : Qt.point(4, 4)
            moveInSteps(Qt.point(start.x, start.y - 40), end)
            mouseRelease(scene, end.x, end.y)
            TestClock.run()
            verify(!App.dragDrop.isDragging)
        }

        // The board piece standing on the tile a drop tile is named after.
        function pieceOnDropTile(round, name) {
            const parts = name.split("_")
            const x = Number(parts[1]), y = Number(parts[2])
            for (let i = 0; i < round.board.pieces.count; ++i) {
                const row = round.board.pieces.get(i)
                if (row.coordX === x && row.coordY === y)
                    return row.piece
            }
            return null
        }

        function placeIn(route, slot) {
            return route.state.inventory.places.get(slot).piece
        }

        // A tile's preview follows its moves: new moves, new stripes.
        function test_previewStripesFollowTheMoves() {
            const move = (color) => ({ color: color, strength: 1, invalid: false,
                                       icon: { family: "FontAwesomeSolid", codePoint: 0xF111, text: "\uF111" } })
            const tile = createTemporaryObject(foreground, scene, { moves: [move("#ffff0000")] })
            compare(String(findChild(tile, "band0").color), "#ff0000")
            verify(!findChild(tile, "band1"))
            tile.moves = [move("#ff0000ff"), move("#ff00ff00")]
            tryCompare(findChild(tile, "band0"), "color", Qt.color("#0000ff"))
            compare(String(findChild(tile, "band1").color), "#00ff00")
        }

        function test_aDragThatEndsNowhereClearsTheDragAndTheSelection() {
            const route = startRound(38)
            const slot = item(route, "shopSlot1")
            const pawns = route.state.pawns
            drag(route, slot, null)
            compare(route.state.pawns, pawns, "nothing bought")
            compare(route.state.focus.selectedPiece, null)
            compare(route.state.screen.selectedPiece, null)
            compare(placeIn(route, 0), null)
        }

        // A drag lands on the tile under the pointer, whether the pointer
        // crawls there or gets there in one flick: a quick drag onto the tile
        // above the king places the piece there, not beside it.
        function test_aDropLandsUnderThePointerAtAnySpeed_data() {
            return [
                { tag: "one flick", steps: 1, settle: false },
                { tag: "three quick moves", steps: 3, settle: false },
                { tag: "forty quick moves", steps: 40, settle: false },
                { tag: "a slow drag", steps: 12, settle: true },
            ]
        }
        function test_aDropLandsUnderThePointerAtAnySpeed(data) {
            const route = startRound(38)
            const round = route.state
            const king = findByPrefix(item(route, "boardCanvas"), "pieceTile_")
            verify(king)
            const kingCentre = centre(king)
            const tile = king.mapToItem(scene, 0, king.height).y - king.mapToItem(scene, 0, 0).y
            // Nearer the tile's top edge than its middle, where a lagging drop
            // would fall onto the king's row.
            const goal = Qt.point(kingCentre.x, kingCentre.y - tile + tile * 0.3)
            const start = centre(item(route, "shopSlot1"))
            mousePress(scene, start.x, start.y)
            for (let i = 1; i <= data.steps; ++i) {
                mouseMove(scene, start.x + (goal.x - start.x) * i / data.steps,
                          start.y + (goal.y - start.y) * i / data.steps, -1, Qt.LeftButton)
                if (data.settle)
                    wait(0)
            }
            mouseRelease(scene, goal.x, goal.y)
            tryVerify(() => !App.dragDrop.isDragging, 5000, "the drag ends")
            TestClock.run()
            const above = pieceOnDropTile(round, "dropTile_" + round.board.centerX + "_"
                                          + (round.board.centerY - 1))
            verify(above !== null, "the piece stands on the tile above the king")
            compare(above.kind.name, "Scout")
            compare(round.pawns, 0)
        }

        // While a turn plays the shop has sunk behind the inventory: a tap
        // or a hover where its reroll button went reaches nothing of it.
        function test_aSunkShopTakesNoPointer() {
            const route = startRound(38)
            const round = route.state
            const reroll = item(route, "rerollButton")
            verify(reroll.active)
            mouseClick(item(route, "beginTurnButton"))
            TestClock.advance(60)
            compare(round.metaState, "running")
            tryVerify(() => item(route, "shopBar").opacity === 0, 5000, "the shop has sunk")
            const spot = centre(reroll)
            mouseMove(scene, spot.x - 4, spot.y - 4)
            mouseMove(scene, spot.x, spot.y)
            verify(!App.tooltip.showing, "no card for a button nobody can see")
            mouseClick(scene, spot.x, spot.y)
            compare(round.pawns, 3, "no reroll was paid for")
            TestClock.run()
            compare(round.turnNumber, 2)
        }

        // A piece too dear to buy still shows its whole card (description and
        // move pattern) while the pointer rests on it, but a tap or a drag of
        // it takes nothing; a selected piece keeps the panel.
        function test_aPieceTooDearShowsItsCardButCannotBeTaken() {
            const route = startRound(1)
            const round = route.state
            // Spent on a Squire, the pawns pay for nothing else.
            drag(route, item(route, "shopSlot1"), r => item(r, "inventorySlot0"))
            compare(round.pawns, 0)
            let dear = -1
            for (let i = 0; i < round.shop.places.count; ++i) {
                const place = round.shop.places.get(i)
                if (place.piece && !place.canBuy && place.piece.kind.hasMoves && dear < 0)
                    dear = i
            }
            verify(dear >= 0, "a piece with moves, dearer than the pawns in hand")
            const piece = round.shop.places.get(dear).piece
            const pawns = round.pawns
            const spot = centre(item(route, "shopSlot" + dear))

            mouseMove(scene, spot.x - 4, spot.y - 4)
            mouseMove(scene, spot.x, spot.y)
            compare(round.focus.focusedPiece, piece, "the hover reaches the focus store")
            compare(round.screen.detailPiece, piece)
            verify(round.screen.detailIsCard)
            tryVerify(() => {
                const grid = findByPrefix(item(route, "detailPanel"), "detailPattern")
                return grid && grid.visible && grid.kind === piece.kind && grid.pattern.cells.count > 0
            }, 5000, "the card shows the move pattern")
            const description = findByPrefix(item(route, "detailPanel"), "detailDescription")
            verify(description.visible && description.text.length > 0)
            const panel = item(route, "detailPanel")
            verify(panel.width <= 500, "the card keeps to its column")
            verify(panel.height < 700, "the card is not taller than the board needs")

            mouseClick(scene, spot.x, spot.y)
            TestClock.run()
            compare(round.screen.selectedPiece, null, "a tap selects nothing")
            mousePress(scene, spot.x, spot.y)
            moveInSteps(spot, Qt.point(spot.x, spot.y - 80))
            verify(!App.dragDrop.isDragging, "no drag starts")
            mouseRelease(scene, spot.x, spot.y - 80)
            TestClock.run()
            compare(round.pawns, pawns, "nothing bought")
            compare(round.shop.places.get(dear).piece, piece)
            compare(placeIn(route, 1), null)

            // A selected piece keeps the panel through a hover.
            mouseClick(item(route, "inventorySlot0"))
            const chosen = round.screen.selectedPiece
            compare(chosen, placeIn(route, 0))
            verify(round.screen.detailIsCard, "a piece in hand shows its card too")
            mouseMove(scene, 4, 4)
            TestClock.run()
            mouseMove(scene, spot.x - 4, spot.y - 4)
            mouseMove(scene, spot.x, spot.y)
            compare(round.screen.hoveredPiece, piece, "the hover is heard")
            compare(round.screen.detailPiece, chosen)
        }

        // The tiles the board previews a move on, as "x,y" texts.
        function previewed(round) {
            const out = []
            const tiles = round.board.tiles
            for (let i = 0; i < tiles.count; ++i) {
                const row = tiles.get(i)
                if (row.moves.length > 0)
                    out.push(row.coordX + "," + row.coordY)
            }
            return out
        }

        // A dragged piece is previewed from the drop tile under the pointer,
        // whether or not it was picked before the drag, and stays the piece
        // the detail panel shows; off the drop tiles nothing is previewed.
        function test_aDraggedPieceIsPreviewedUnderThePointer_data() {
            return [
                { tag: "not picked first", pick: false },
                { tag: "picked first", pick: true },
            ]
        }
        function test_aDraggedPieceIsPreviewedUnderThePointer(data) {
            const route = startRound(38)
            const round = route.state
            const slot = item(route, "shopSlot1")
            const piece = round.shop.places.get(1).piece
            if (data.pick) {
                mouseClick(slot)
                compare(round.screen.selectedPiece, piece)
            }
            const start = centre(slot)
            const lifted = Qt.point(start.x, start.y - 40)
            mousePress(scene, start.x, start.y)
            moveInSteps(start, lifted)
            verify(App.dragDrop.isDragging, "the drag started")
            compare(round.screen.selectedPiece, piece, "the dragged piece is the picked one")
            const name = "dropTile_" + round.board.centerX + "_" + (round.board.centerY - 1)
            const tile = findByPrefix(item(route, "boardCanvas"), name)
            verify(tile, name)
            moveInSteps(lifted, centre(tile))
            verify(previewed(round).length > 0, "the dragged piece is previewed")
            compare(round.screen.detailPiece, piece)
            moveInSteps(centre(tile), Qt.point(4, 4))
            compare(previewed(round), [], "over no drop tile, nothing is previewed")
            mouseRelease(scene, 4, 4)
            TestClock.run()
            verify(!App.dragDrop.isDragging)
        }

        // A drag on the king takes it to the step under the pointer, as a tap
        // on the king and one on the step would; the board does not pan.
        function test_theKingIsDraggedOntoAStep() {
            const route = startRound(38)
            const round = route.state
            const canvas = item(route, "boardCanvas")
            const king = findByPrefix(canvas, "pieceTile_")
            const step = findByPrefix(canvas, "kingMove_" + (round.board.centerX - 1) + "_"
                                      + round.board.centerY)
            verify(king && step)
            const before = canvas.mapToItem(scene, 0, 0)
            const from = centre(king), to = centre(step)
            mousePress(scene, from.x, from.y)
            moveInSteps(from, to)
            verify(App.dragDrop.isDragging, "the king is carried")
            const during = canvas.mapToItem(scene, 0, 0)
            // A canvas that grows round the previews is put back where it
            // was, up to its snapping to whole pixels.
            fuzzyCompare(during.x, before.x, 2, "the board did not pan")
            fuzzyCompare(during.y, before.y, 2, "the board did not pan")
            mouseRelease(scene, to.x, to.y)
            TestClock.run()
            verify(!App.dragDrop.isDragging)
            compare(round.board.centerX, -1)
            compare(round.board.centerY, 0)
            compare(round.screen.selectedPiece, null)
            // Ended, not left kept: a round in progress would be offered to
            // the test files after this one.
            round.pause()
            round.abandon()
            TestClock.run()
            compare(round.metaState, "lost")
        }

        // An item's rectangle in the scene.
        function rectOf(target) {
            const a = target.mapToItem(scene, 0, 0)
            const b = target.mapToItem(scene, target.width, target.height)
            return Qt.rect(a.x, a.y, b.x - a.x, b.y - a.y)
        }
        // Two rectangles the same but for rounding.
        function same(a, b) {
            return Math.abs(a.x - b.x) < 0.5 && Math.abs(a.y - b.y) < 0.5
                   && Math.abs(a.width - b.width) < 0.5 && Math.abs(a.height - b.height) < 0.5
        }
        function overlap(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                   && b.y < a.y + a.height
        }

        // In an 800 × 1000 window the whole screen is there: the queue under
        // the turn bar, every bar on screen and clear of the board and of the
        // others, a piece's card in a column beside the board, and the board
        // holding still while a piece is dragged.
        function test_aNarrowWindowKeepsTheWholeScreenInReach() {
            const route = startRound(38, narrow)
            const round = route.state
            const canvas = item(route, "boardCanvas")
            const board = rectOf(canvas)
            // The canvas widens for previews past the board; the tiles stay.
            const king = findByPrefix(canvas, "pieceTile_")
            const kingAt = rectOf(king)
            const onScreen = r => r.x >= 0 && r.y >= 0 && r.x + r.width <= narrow.width + 0.5
                                  && r.y + r.height <= narrow.height + 0.5
            const names = ["turnBar", "turnQueueBar", "currencyBar", "shopBar", "inventoryBar",
                           "combatLogButton"]
            const parts = names.map(name => rectOf(item(route, name)))
            verify(parts[1].width >= 300, "the queue has room: " + parts[1].width)
            verify(board.width >= 300, "the board has room: " + board.width)
            for (let i = 0; i < parts.length; ++i) {
                verify(onScreen(parts[i]), names[i] + " is on screen")
                verify(!overlap(parts[i], board), names[i] + " is clear of the board")
                // The shop rises over the inventory's top by design.
                for (let j = i + 1; j < parts.length; ++j) {
                    if (names[i] !== "shopBar" || names[j] !== "inventoryBar")
                        verify(!overlap(parts[i], parts[j]), names[i] + " is clear of " + names[j])
                }
            }

            const slot = item(route, "shopSlot1")
            const start = centre(slot)
            mouseMove(scene, start.x - 4, start.y - 4)
            mouseMove(scene, start.x, start.y)
            tryVerify(() => findChild(route, "detailPanel") !== null, 5000, "the card shows")
            const column = rectOf(item(route, "detailColumn"))
            verify(onScreen(column), "the card's column is on screen")
            verify(!overlap(column, board), "the card is beside the board")
            for (let i = 0; i < parts.length; ++i)
                verify(!overlap(column, parts[i]), "the card is clear of " + names[i])

            const lifted = Qt.point(start.x, start.y - 40)
            mousePress(scene, start.x, start.y)
            moveInSteps(start, lifted)
            verify(App.dragDrop.isDragging)
            const name = "dropTile_" + round.board.centerX + "_" + (round.board.centerY - 1)
            moveInSteps(lifted, centre(findByPrefix(canvas, name)))
            verify(previewed(round).length > 0)
            verify(same(rectOf(king), kingAt), "the board holds still")
            mouseRelease(scene, 4, 4)
            TestClock.run()
            verify(same(rectOf(king), kingAt))
        }

        // Buys, merges, places and steps the king, then plays turns until the
        // round is decided.
        function test_aWholeRoundThroughTheScreen() {
            const route = startRound(38)
            const round = route.state

            // Turn 0: a Scout into the first inventory place, and a king step.
            compare(round.shop.places.get(1).piece.kind.name, "Scout")
            drag(route, item(route, "shopSlot1"), r => item(r, "inventorySlot0"))
            compare(placeIn(route, 0).kind.name, "Scout")
            compare(round.pawns, 0)
            mouseClick(item(route, "kingMove_-1_0"))
            TestClock.run()
            compare(round.board.centerX, -1)
            compare(round.board.centerY, 0)
            verify(!findChild(route, "kingMove_-2_0"), "one step per turn")
            mouseClick(item(route, "beginTurnButton"))
            TestClock.run()
            compare(round.turnNumber, 2)
            compare(round.pawns, 3)

            // Turn 1: another Scout merges into the first.
            compare(round.shop.places.get(1).piece.kind.name, "Scout")
            drag(route, item(route, "shopSlot1"), r => item(r, "inventorySlot0"))
            compare(placeIn(route, 0).kind.name, "Scout")
            compare(placeIn(route, 0).xp, 1)
            compare(round.pawns, 0)
            mouseClick(item(route, "beginTurnButton"))
            TestClock.run()
            compare(round.pawns, 3)

            // Turn 2: the merged Scout goes onto the board, and so does a
            // piece from the shop when one can be paid for.
            let tile = ""
            // The first tile the board offers for the dragged piece.
            const toFirstDropTile = r => {
                const tiles = r.state.board.tiles
                for (let i = 0; i < tiles.count; ++i) {
                    const row = tiles.get(i)
                    if (!row.dropTarget)
                        continue
                    tile = "dropTile_" + row.coordX + "_" + row.coordY
                    return findByPrefix(item(r, "boardCanvas"), tile)
                }
                return null
            }
            const pieces = round.pieceCount
            drag(route, item(route, "inventorySlot0"), toFirstDropTile)
            compare(round.pieceCount, pieces + 1)
            compare(placeIn(route, 0), null)
            compare(pieceOnDropTile(round, tile).kind.name, "Scout")
            let bought = -1
            for (let i = 0; i < round.shop.places.count && bought < 0; ++i) {
                if (round.shop.places.get(i).canBuy)
                    bought = i
            }
            if (bought >= 0) {
                const kind = round.shop.places.get(bought).piece.kind
                drag(route, item(route, "shopSlot" + bought), toFirstDropTile)
                // Some kinds change what they land on (a Moat rings itself
                // with obstacles), so only that something stands there is sure.
                verify(pieceOnDropTile(round, tile) !== null)
                compare(round.pawns, 3 - kind.cost)
                compare(round.shop.places.get(bought).piece, null)
            }

            // Then turns until the round is won or lost.
            for (let turn = 0; turn < 80 && !round.finished; ++turn) {
                const before = round.turnNumber
                tryVerify(() => findChild(route, "beginTurnButton").active, 5000,
                          "the turn can begin")
                mouseClick(item(route, "beginTurnButton"))
                TestClock.run()
                verify(round.finished || round.turnNumber === before + 1
                       || round.turnNumber === before, "one turn at a time")
            }
            verify(round.finished, "the round was decided")
            verify(round.metaState === "won" || round.metaState === "lost")
        }
    }
}
