import QtQuick
import QtTest
import Morvane

// The panels around the board on a real round: the shop and the inventory
// with their drags, the piece queue, the turn bar and the pawns counter.
Item {
    id: scene
    width: 1920
    height: 1080

    Component {
        id: roundState
        GameRouteState {}
    }

    Component {
        id: panels
        Item {
            required property GameRouteState round
            anchors.fill: parent

            TurnBar {
                objectName: "turnBar"
                x: 16
                y: 16
                width: 500
                round: parent.round
            }
            TurnQueueBar {
                objectName: "queueBar"
                x: 548
                y: 16
                width: 800
                round: parent.round
            }
            CurrencyBar {
                objectName: "currencyBar"
                x: 200
                y: 800
                round: parent.round
            }
            ShopBar {
                objectName: "shopBar"
                x: 700
                y: 500
                round: parent.round
            }
            InventoryBar {
                objectName: "inventoryBar"
                x: 700
                y: 750
                round: parent.round
            }
        }
    }

    Component {
        id: pawnsChip
        PawnsChip { amount: 3 }
    }

    // The times and amounts of the round's pawn changes, as they came.
    property var pawnChanges: []
    Connections {
        id: pawnWatch
        target: null
        function onPawnsChange(amount) {
            scene.pawnChanges.push({ amount: amount, at: TestClock.now() })
        }
    }

    TestCase {
        name: "RoundBars"
        when: windowShown

        // The panels made by the current test.
        property var shown: []

        function init() {
            TestPlatform.setMobile(false)
            mouseMove(scene, scene.width - 1, 1)
            TestClock.run()
            App.tooltip.hideTooltip()
            TestAudio.clear()
            scene.pawnChanges = []
        }
        // The panels go before their round, which is older. A check that
        // failed mid-drag leaves the drag open; it must not outlive its round.
        function cleanup() {
            if (App.dragDrop.isDragging)
                App.dragDrop.clearDraggedObject()
            for (const view of shown)
                view.destroy()
            shown = []
        }

        // A round with the given seed, or an unpredictable one.
        function newRound(seed) {
            const round = createTemporaryObject(roundState, scene)
            verify(round)
            if (seed !== undefined)
                round.seed = seed
            round.start()
            TestClock.run()
            compare(round.metaState, "idle")
            return round
        }

        function showPanels(round) {
            const view = createTemporaryObject(panels, scene, { round: round })
            verify(view)
            shown.push(view)
            waitForRendering(view)
            return view
        }

        function place(round, bar, slot) {
            return round[bar].places.get(slot).piece
        }

        // Press, move past the drag threshold in small steps, release.
        function drag(from, to) {
            const start = from.mapToItem(scene, from.width / 2, from.height / 2)
            const end = to.mapToItem(scene, to.width / 2, to.height / 2)
            mousePress(scene, start.x, start.y)
            moveHeld(start, end)
            mouseRelease(scene, end.x, end.y)
            TestClock.run()
        }

        // Moves the pressed pointer in small steps. A drag reaches the drop
        // areas through posted events, so each step lets the loop run.
        function moveHeld(start, end) {
            const steps = 12
            for (let i = 1; i <= steps; ++i) {
                mouseMove(scene, start.x + (end.x - start.x) * i / steps,
                          start.y + (end.y - start.y) * i / steps, -1, Qt.LeftButton)
                wait(0)
            }
        }

        // Plays the current turn to its end.
        function playTurn(round) {
            round.screen.beginTurn()
            TestClock.run()
            compare(round.metaState, "idle")
        }

        // The first item under `item` (itself included) that holds spans.
        function spansUnder(item) {
            if (item.spans !== undefined)
                return item.spans
            for (let i = 0; i < item.children.length; ++i) {
                const found = spansUnder(item.children[i])
                if (found)
                    return found
            }
            return null
        }

        // The panels' tooltips explain them with the game's own notes, effect
        // chips included; a PawnsChip explains the currency.
        function test_panelTooltipsCarryTheGamesNotes_data() {
            return [
                { tag: "shop", panel: "shopBar", title: "Shop",
                  last: "Shop size can be increased through upgrades", effects: [] },
                { tag: "inventory", panel: "inventoryBar", title: "Inventory",
                  last: "Inventory size can be increased through upgrades", effects: [] },
                { tag: "queue", panel: "queueBar", title: "Piece Queue",
                  last: "Player pieces always execute their moves first",
                  effects: ["Haste", "Slowness"] },
            ]
        }
        function test_panelTooltipsCarryTheGamesNotes(data) {
            const view = showPanels(newRound(31337))
            const card = createTemporaryObject(findChild(view, data.panel).tooltip, scene)
            waitForRendering(card)
            compare(card.title, data.title)
            const spans = spansUnder(card)
            verify(spans && spans.length > 0, "the card has a body")
            compare(spans[spans.length - 1].text, data.last)
            compare(spans.filter(s => s.kind === "effect").map(s => s.name), data.effects)
        }
        function test_pawnsChipExplainsTheCurrency() {
            const chip = createTemporaryObject(pawnsChip, scene)
            const card = createTemporaryObject(chip.tooltip, scene)
            waitForRendering(card)
            const spans = spansUnder(card)
            verify(spans)
            compare(spans[0].text, "The primary game currency")
            compare(spans.filter(s => s.kind === "lineBreak").length, 2)
        }

        function test_rerollIsOfferedOnlyWhileItCanBePaid() {
            const round = newRound()
            const view = showPanels(round)
            const reroll = findChild(view, "rerollButton")
            compare(round.pawns, 3)
            verify(reroll.active)
            const disc = findChild(findChild(view, "rerollPrice"), "priceDisc")
            compare(disc.opacity, 1)

            const before = [place(round, "shop", 0), place(round, "shop", 1)]
            mouseClick(reroll)
            TestClock.run()
            compare(round.pawns, 0)
            verify(!reroll.active)
            tryVerify(() => findChild(view, "pawnsText").text === "0")
            compare(String(findChild(view, "pawnsText").color), "#5f5f6a", "no pawns is grey")
            const after = [place(round, "shop", 0), place(round, "shop", 1)]
            verify(after[0] !== before[0] && after[1] !== before[1], "the shop was rolled again")
            compare(findChild(findChild(view, "rerollPrice"), "priceText").text, "3")
            // A price out of reach is faded as a piece out of reach is.
            tryCompare(disc, "opacity", 0.5)
        }

        // Faded, it still answers hover (its card, the hover sound) but a tap
        // or a drag takes nothing and makes no click.
        function test_anUnaffordablePieceIsFadedAndLetsPressesThrough() {
            const round = newRound()
            const view = showPanels(round)
            const slot = findChild(view, "shopSlot0")
            const piece = place(round, "shop", 0)
            const drawn = () => findChild(slot, "shopPiece")

            // Affordable: hover and tap reach the screen.
            tryCompare(drawn(), "opacity", 1)
            mouseMove(slot, 32, 32)
            compare(round.screen.hoveredPiece, piece)
            mouseClick(slot, 32, 32)
            compare(round.screen.selectedPiece, piece)
            mouseClick(slot, 32, 32)
            compare(round.screen.selectedPiece, null, "a second tap deselects")
            mouseMove(scene, scene.width - 1, 1)

            round.screen.addPieceToInventory(0, place(round, "shop", 1))
            TestClock.run()
            compare(round.pawns, 0)
            verify(!round.shop.places.get(0).canBuy)
            tryCompare(drawn(), "opacity", 0.5)
            compare(findChild(slot, "priceText").text, String(piece.kind.cost))

            TestAudio.clear()
            mouseMove(slot, 32, 32)
            compare(round.screen.hoveredPiece, piece, "the hover is heard")
            const hoverSounds = TestAudio.played()
            verify(hoverSounds.length > 0, "the hover sound plays")
            mouseClick(slot, 32, 32)
            compare(round.screen.selectedPiece, null)
            compare(TestAudio.played(), hoverSounds, "no click sound")
            drag(slot, findChild(view, "inventorySlot1"))
            compare(place(round, "inventory", 1), null, "nothing can be dragged out")
            compare(place(round, "shop", 0), piece)
        }

        function test_placesBeyondTheCountAreLocked() {
            const round = newRound()
            const view = showPanels(round)
            const locked = (prefix, total) => {
                const out = []
                for (let i = 0; i < total; ++i) {
                    if (findChild(view, "locked" + prefix + i).visible) {
                        verify(!findChild(view, prefix.charAt(0).toLowerCase() + prefix.slice(1) + i).visible)
                        out.push(i)
                    }
                }
                return out
            }
            compare(locked("ShopSlot", 5), [2, 3, 4])
            compare(locked("InventorySlot", 6), [2, 3, 4, 5])
            compare(round.shop.label, "Shop (Lv. 1)")

            // The upgrade tab of the shop is its first action.
            mouseClick(findChild(findChild(view, "shopBar"), "actionTab0"))
            TestClock.run()
            compare(round.shop.label, "Shop (Lv. 2)")
            compare(locked("ShopSlot", 5), [3, 4])
            compare(locked("InventorySlot", 6), [2, 3, 4, 5])
            verify(!findChild(findChild(view, "inventoryBar"), "actionTab0").active,
                   "no pawns left for the inventory's upgrade")
        }

        function test_draggingAShopPieceBuysItIntoThePlaceItIsDroppedOn() {
            const round = newRound()
            const view = showPanels(round)
            const piece = place(round, "shop", 1)
            const target = findChild(view, "inventorySlot1")
            const start = findChild(view, "shopSlot1").mapToItem(scene, 32, 32)
            const end = target.mapToItem(scene, 32, 32)

            mousePress(scene, start.x, start.y)
            moveHeld(start, end)
            verify(App.dragDrop.isDragging)
            compare(round.screen.selectedPiece, piece, "the dragged piece is the selected one")
            compare(round.screen.selectedShopPiece, null, "but not drawn selected in the shop")
            verify(findChild(view, "inventorySlot0").droppable)
            verify(target.droppable)
            compare(target.hoveringPiece, piece)
            tryCompare(findChild(target, "slotBorder").border, "width", 4)
            verify(findChild(target, "dropPreview").visible)

            mouseRelease(scene, end.x, end.y)
            TestClock.run()
            verify(!App.dragDrop.isDragging)
            compare(round.screen.selectedPiece, null, "the end of a drag leaves nothing selected")
            compare(round.pawns, 0)
            compare(place(round, "inventory", 0), null)
            compare(place(round, "inventory", 1).kind, piece.kind)
            compare(place(round, "shop", 1), null)
            verify(findChild(target, "inventoryPiece").visible)
            verify(!target.droppable)
        }

        function test_anInventoryPieceIsRefusedByItsOwnPlaceAndMovesToAnother() {
            const round = newRound()
            const view = showPanels(round)
            round.screen.addPieceToInventory(0, place(round, "shop", 1))
            TestClock.run()
            const piece = place(round, "inventory", 0)
            const own = findChild(view, "inventorySlot0")
            const other = findChild(view, "inventorySlot1")

            // Out and back over its own place: no hover state, no drop.
            const start = own.mapToItem(scene, 32, 32)
            const above = Qt.point(start.x, start.y - 48)
            mousePress(scene, start.x, start.y)
            moveHeld(start, above)
            moveHeld(above, start)
            verify(App.dragDrop.isDragging)
            verify(!own.droppable)
            compare(own.hoveringPiece, null)
            verify(other.droppable)
            mouseRelease(scene, start.x, start.y)
            TestClock.run()
            compare(place(round, "inventory", 0), piece)

            drag(own, other)
            compare(place(round, "inventory", 0), null)
            compare(place(round, "inventory", 1).kind, piece.kind)
        }

        function test_aPieceDroppedOnItsOwnKindMergesIntoIt() {
            // Seed 38 offers a Scout in the first shop and again after the
            // first turn.
            const round = newRound(38)
            round.screen.addPieceToInventory(0, place(round, "shop", 1))
            TestClock.run()
            playTurn(round)
            const offered = round.shop.places.get(1)
            verify(offered.canBuy)
            compare(offered.piece.kind, place(round, "inventory", 0).kind)

            const view = showPanels(round)
            const owned = place(round, "inventory", 0)
            const xp = owned.xp
            drag(findChild(view, "shopSlot1"), findChild(view, "inventorySlot0"))
            compare(round.pawns, 0)
            compare(place(round, "shop", 1), null)
            compare(place(round, "inventory", 1), null, "merged, not moved next to it")
            verify(place(round, "inventory", 0).xp > xp, "the merged piece gained experience")
        }

        function test_queueFollowsTheTurnOrder() {
            const round = newRound()
            const view = showPanels(round)
            round.screen.addPieceToInventory(0, place(round, "shop", 1))
            TestClock.run()
            playTurn(round)

            // A player piece joins the queue after the other player pieces,
            // ahead of the wave that just came.
            const piece = place(round, "inventory", 0)
            let tile = null
            for (let x = -3; x <= 3 && !tile; ++x)
                for (let y = -3; y <= 3 && !tile; ++y)
                    if (round.screen.canPlacePiece(x, y, piece))
                        tile = { x: x, y: y }
            verify(tile)
            round.screen.placePiece(tile.x, tile.y, piece)
            TestClock.run()

            const order = []
            for (let i = 0; i < round.queue.count; ++i)
                order.push(round.queue.get(i).piece)
            verify(order.length > 2, "the king, the new piece and the wave")
            compare(order[0].kind.name, "King")
            compare(order[1].kind, piece.kind)
            verify(order.slice(2).every(p => p.kind.isEnemy))
            tryVerify(() => {
                for (let i = 0; i < order.length; ++i) {
                    const item = findChild(view, "queueItem" + i)
                    if (!item || item.piece !== order[i])
                        return false
                }
                return !findChild(view, "queueItem" + order.length)
            }, 5000, "one item per piece, in the order they act")

            // Pressing an item selects its piece; pressing it again lets go.
            const king = findChild(view, "queueItem0")
            // Inside its entry slide the item is still out of the panel's clip.
            const items = findChild(view, "queueItems")
            tryVerify(() => king.mapToItem(items, 0, 0).y === 0, 5000, "the item has come in")
            mouseClick(king)
            TestClock.run()
            compare(round.focus.selectedPiece, order[0])
            verify(king.selected)
            mouseClick(king)
            TestClock.run()
            compare(round.focus.selectedPiece, null)
        }

        function test_turnBarShowsTheCurrentTurnAndTheNextThree() {
            const round = newRound()
            const view = showPanels(round)
            playTurn(round)
            compare(findChild(view, "turnText").text, "Turn 1")
            // Under the title, what the round is heading for.
            compare(findChild(view, "turnOutlook").text, "Wave in 3 turns \u00B7 Boss in 23")

            const chips = []
            for (let i = 1; i <= 4; ++i)
                chips.push(findChild(view, "turnChip" + i))
            verify(!findChild(view, "turnChip0") && !findChild(view, "turnChip5"))
            compare(chips.map(c => c.isCurrent), [true, false, false, false])
            // Turns 1 to 3 are quiet; turn 4 brings a wave on a grown board.
            compare(chips.map(c => c.name), ["Peace", "Peace", "Peace", "Enemy Wave"])
            compare(chips.map(c => findChild(c, "expandsBadge").visible), [false, false, false, true])

            const card = createTemporaryObject(chips[3].buttonState.tooltip, scene)
            waitForRendering(card)
            compare(findChild(card, "wavePointsText").text, "Wave points: 20")
            verify(findChild(card, "wavePointsText").visible)
            verify(findChild(card, "expandsText").visible)
            compare(findChild(card, "expandsText").text, "The board expands!")
            const quiet = createTemporaryObject(chips[1].buttonState.tooltip, scene)
            waitForRendering(quiet)
            verify(!findChild(quiet, "wavePointsText").visible)
            verify(!findChild(quiet, "expandsText").visible)
        }

        // The speed control steps the round's speed round its list, and
        // the board's animations follow.
        function test_playbackSpeedControlCyclesThroughTheSpeeds() {
            const round = newRound()
            const view = showPanels(round)
            const control = findChild(view, "playbackSpeedButton")
            verify(control)
            compare(control.text, "1×")
            const seen = []
            for (let i = 0; i < 4; ++i) {
                mouseClick(control)
                TestClock.run()
                seen.push([control.text, round.playback.speed, round.playback.animationScale])
            }
            compare(seen, [["2×", PlaybackModel.X2, 0.5], ["4×", PlaybackModel.X4, 0.25],
                           ["skip", PlaybackModel.Skip, 0], ["1×", PlaybackModel.X1, 1]])
        }

        function test_twoChangesWithinASecondShowTwoNotesEachForOneSecond() {
            const round = newRound()
            const view = showPanels(round)
            pawnWatch.target = round.reactions
            const notes = findChild(view, "pawnsNotes")

            // The turn's income, then a purchase right after it.
            const advanceUntil = (done, what) => {
                for (let waited = 0; !done() && waited < 10000; waited += 10)
                    TestClock.advance(10)
                verify(done(), what)
            }
            round.screen.beginTurn()
            advanceUntil(() => scene.pawnChanges.length === 1, "the turn's income")
            advanceUntil(() => round.metaState === "idle", "the end of the turn")
            round.screen.addPieceToInventory(0, place(round, "shop", 1))
            advanceUntil(() => scene.pawnChanges.length === 2, "the purchase")
            pawnWatch.target = null

            const gain = scene.pawnChanges[0]
            const spend = scene.pawnChanges[1]
            compare([gain.amount, spend.amount], [3, -3])
            verify(spend.at - gain.at < 1000)
            compare(notes.count, 2)
            tryVerify(() => notes.itemAtIndex(0) && notes.itemAtIndex(1))
            const older = notes.itemAtIndex(0)
            const newer = notes.itemAtIndex(1)
            verify(older.y < newer.y, "the newer note below the older")
            compare(findChild(older, "noteAmount").text, "3")
            compare(findChild(older, "noteSign").text, "+")
            compare(findChild(newer, "noteAmount").text, "3")
            compare(findChild(newer, "noteSign").text, "\uF068")
            compare(String(findChild(newer, "noteAmount").color), "#cf3b3b")

            // The count is keyed by its value; the one it replaced goes later.
            tryVerify(() => findChild(view, "pawnsText").text === "3")
            compare(String(findChild(view, "pawnsText").color), "#f18100")
            compare(findChild(view, "incomeText").text, "+3 / turn")

            TestClock.advance(gain.at + 999 - TestClock.now())
            compare(notes.count, 2)
            TestClock.advance(1)
            compare(notes.count, 1)
            compare(notes.model.get(0).amount, -3)
            TestClock.advance(spend.at + 999 - TestClock.now())
            compare(notes.count, 1)
            TestClock.advance(1)
            compare(notes.count, 0)
        }
    }
}
