import QtQuick
import QtTest
import Morvane
import "entries.js" as Entries

// The game screen's keys and its combat log, driven by real key presses and
// clicks: each key against its button, Tab and K on the board, the log that
// exists only while shown, follows new lines and selects what a line names,
// and the help's list of keys. No profile is made here (see tst_menu_flow.qml).
Item {
    id: scene
    width: 1920
    height: 1080

    MenuRouteState {
        id: menuState
    }

    Component {
        id: gameRoute
        GameRoute { anchors.fill: parent }
    }
    Component {
        id: helpScreen
        HelpScreen {
            anchors.fill: parent
            menu: menuState
        }
    }

    TestCase {
        name: "GameKeys"
        when: windowShown

        function init() {
            // A delegate that misses a role of its model is left out with
            // only this warning.
            failOnWarning(/Required property .* was not initialized/)
        }

        // A round with a known seed, idle and alone on screen.
        function startRound(seed) {
            const route = createTemporaryObject(gameRoute, scene)
            verify(route)
            route.state.seed = seed
            tryVerify(() => { TestClock.run(); return route.state.metaState === "idle" }, 5000,
                      "the round initialises after its first frame")
            tryVerify(() => {
                const live = Object.keys(route.stack._pages)
                return live.length === 1 && route.stack._pages["Game"].shown
            }, 5000, "only the game screen is up")
            tryVerify(() => Entries.settled(route), 5000, "the bars settle")
            return route
        }

        function item(root, name) {
            const found = findChild(root, name)
            verify(found, "no " + name)
            return found
        }

        // The visible items under `root` (depth first) for which `test` holds.
        function collect(root, test) {
            const found = []
            const kids = root.children || []
            for (let i = 0; i < kids.length; ++i) {
                if (!kids[i].visible)
                    continue
                if (test(kids[i]))
                    found.push(kids[i])
                found.push(...collect(kids[i], test))
            }
            return found
        }

        function shopPieces(round) {
            const ids = []
            for (let i = 0; i < round.shop.places.count; ++i) {
                const piece = round.shop.places.get(i).piece
                ids.push(piece ? piece.id : "")
            }
            return ids
        }

        function press(key, modifiers) {
            keyClick(key, modifiers === undefined ? Qt.NoModifier : modifiers)
            TestClock.run()
        }

        // R and Space do what the reroll and begin-turn buttons do, and R
        // does nothing once the button is disabled for want of pawns.
        function test_keysDoWhatTheirButtonsDo() {
            const route = startRound(38)
            const round = route.state
            const reroll = item(route, "rerollButton")
            compare(round.pawns, 3)
            verify(reroll.active)
            const first = shopPieces(round)
            press(Qt.Key_R)
            compare(round.pawns, 0)
            verify(JSON.stringify(shopPieces(round)) !== JSON.stringify(first), "rerolled")

            verify(!reroll.active)
            const second = shopPieces(round)
            press(Qt.Key_R)
            compare(round.pawns, 0)
            compare(shopPieces(round), second)

            press(Qt.Key_Space)
            compare(round.turnNumber, 2)
            compare(round.pawns, 3)
        }

        // Over the pause page the keys are off; Esc's own back action is the
        // window's and is left to it.
        function test_keysWaitForTheScreenOnTop() {
            const route = startRound(38)
            route.state.pause()
            TestClock.run()
            tryVerify(() => route.state.pages.length === 2)
            verify(!route.state.hotkeys.active)
            press(Qt.Key_R)
            compare(route.state.pawns, 3)
            press(Qt.Key_L)
            verify(!route.state.log.shown)
            route.back()
            TestClock.run()
            verify(route.state.hotkeys.active)
        }

        // Tab and Shift+Tab walk the queue, K takes the king; the keys win
        // over any focus chain of the controls.
        function test_tabShiftTabAndK() {
            const round = startRound(38).state
            compare(round.focus.selectedPiece, null)
            press(Qt.Key_Tab)
            compare(round.focus.selectedPiece, round.queue.get(0).piece)
            press(Qt.Key_Backtab, Qt.ShiftModifier)
            compare(round.focus.selectedPiece, round.queue.get(round.queue.count - 1).piece)
            round.screen.selectPiece(null)
            press(Qt.Key_K)
            compare(round.focus.selectedPiece.kind.name, "King")
            compare(round.screen.detailPiece.kind.name, "King")
        }

        // The buttons' tooltips name their keys.
        function test_tooltipsNameTheKeys() {
            const route = startRound(38)
            const cases = [["rerollButton", "Key: R"], ["beginTurnButton", "Key: Space"],
                           ["combatLogButton", "Key: L"], ["exitButton", "Key: Esc"]]
            for (const [name, hint] of cases) {
                mouseMove(item(route, name))
                verify(App.tooltip.showing, name)
                const card = App.tooltip.content.createObject(scene)
                compare(card.body, hint)
                card.destroy()
                mouseMove(scene, 4, 4)
                verify(!App.tooltip.showing)
            }
        }

        // Hidden, the log has no list at all while lines keep coming; L
        // brings it with the newest line in view, and takes it away again.
        function test_theLogExistsOnlyWhileShown() {
            const route = startRound(38)
            const log = route.state.log
            const lines = () => findChild(route, "combatLogLines")
            verify(!log.shown)
            const before = log.count
            press(Qt.Key_Space)
            verify(log.count > before)
            verify(!lines(), "no list while hidden")

            press(Qt.Key_L)
            verify(log.shown)
            tryVerify(() => lines() && lines().count === log.count)
            tryVerify(() => lines().atYEnd, 5000, "the newest line in view")
            verify(collect(lines(), c => c.objectName === "combatLogEntry").length > 0)
            verify(collect(lines(), c => c.objectName === "combatLogTurn")
                   .some(t => t.text === "Turn 1"))

            mouseClick(item(route, "combatLogButton"))
            TestClock.run()
            verify(!log.shown)
            tryVerify(() => !lines())
        }

        // A line that names a piece selects it when pressed.
        function test_aLineSelectsItsPiece() {
            const route = startRound(38)
            const round = route.state
            press(Qt.Key_Space)
            press(Qt.Key_L)
            tryVerify(() => findChild(route, "combatLogLines") !== null)
            const list = findChild(route, "combatLogLines")
            let acts = null
            tryVerify(() => {
                acts = collect(list, c => c.objectName === "combatLogEntry"
                               && c.text === "King acts")[0]
                return acts !== undefined
            }, 5000, "the king's step is in view")
            compare(round.focus.selectedPiece, null)
            mouseClick(acts)
            TestClock.run()
            compare(round.focus.selectedPiece.kind.name, "King")
        }

        // The list stays with the newest line until the player scrolls up,
        // and picks it up again once back at the end.
        function test_followsUnlessScrolledUp() {
            const route = startRound(38)
            const round = route.state
            press(Qt.Key_L)
            tryVerify(() => findChild(route, "combatLogLines") !== null)
            const list = findChild(route, "combatLogLines")
            // Two turns fill more than the list shows (the king falls in
            // the third).
            for (let turn = 0; turn < 2; ++turn) {
                press(Qt.Key_Space)
                tryVerify(() => list.atYEnd, 5000, "following turn " + turn)
            }
            tryVerify(() => list.contentHeight > list.height + 40 && list.atYEnd
                            && list.contentY > list.originY, 5000, "scrolled to the newest")

            // Flicks as a finger or a wheel would, with the list's own
            // movement signals.
            list.flick(0, 1500)
            tryVerify(() => !list.moving, 3000)
            verify(!list.following)
            const top = list.contentY
            press(Qt.Key_Space)
            wait(50)
            compare(list.contentY, top)
            verify(!list.atYEnd)

            list.flick(0, -5000)
            tryVerify(() => !list.moving, 3000)
            verify(list.atYEnd)
            verify(list.following)
            press(Qt.Key_Space)
            tryVerify(() => list.atYEnd, 5000, "following again")
        }

        // The help lists the game screen's keys after its sections.
        function test_helpListsTheKeys() {
            const screen = createTemporaryObject(helpScreen, scene)
            const keys = item(screen, "helpKeys")
            const names = collect(keys, c => c.objectName === "helpKey").map(k => k.text)
            compare(names, ["Space", "R", "U", "I", "1 – 5", "Tab / Shift+Tab", "K", "L", "T", "C", "Arrow keys", "Ctrl+Z", "Esc"])
            const texts = collect(keys, c => c.objectName === "helpKeyText").map(t => t.text)
            compare(texts[names.indexOf("L")], "Show or hide the combat log")
            compare(texts[names.indexOf("C")], "Fit the board")
            compare(keys.directionX, 1)
        }
    }
}
