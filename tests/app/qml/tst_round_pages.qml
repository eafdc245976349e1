import QtQuick
import QtTest
import Morvane
import "entries.js" as Entries

// The pages over a round: pause, game over, and what "Continue" keeps.
Item {
    id: scene
    width: 1920
    height: 1080

    Component {
        id: gameRoute
        GameRoute { anchors.fill: parent }
    }

    // A round that never starts, for the game-over page fed with fixed figures.
    GameRouteState {
        id: unstartedRound
    }

    Component {
        id: gameOver
        GameOverScreen { anchors.fill: parent }
    }

    readonly property var zeroStatistics: ({
            turnsSurvived: 0, piecesKilled: 0, piecesBought: 0, piecesLost: 0,
            damageDealt: 0, damageTaken: 0, pawnsGained: 0, pawnsSpent: 0,
            roundsWon: 0, roundsPlayed: 0, pieceUsage: {}, effectUsage: {}
        })
    readonly property var fields: ["turnsSurvived", "piecesKilled", "piecesBought", "piecesLost",
                                   "damageDealt", "damageTaken", "pawnsGained", "pawnsSpent"]

    TestCase {
        name: "RoundPages"
        when: windowShown

        function init() {
            // A delegate that misses a role of its model is left out with
            // only this warning.
            failOnWarning(/Required property .* was not initialized/)
        }

        function pages(round) {
            return Array.from(round.pages)
        }

        function statistics(values) {
            return Object.assign({}, scene.zeroStatistics, values)
        }

        function startRound() {
            const route = createTemporaryObject(gameRoute, scene)
            verify(route)
            tryVerify(() => { TestClock.run(); return route.state.metaState === "idle" }, 5000,
                      "the round initialises after its first frame")
            return route
        }

        // Waits until the stack shows exactly its pages, laid out and faded in,
        // so a click lands where the player would see the button.
        function settle(stack) {
            tryVerify(() => {
                const live = Object.keys(stack._pages)
                return live.length === stack.keys.length
                       && live.every(key => stack._pages[key].shown)
            }, 5000, "the page stack settles on " + Array.from(stack.keys))
        }

        function pauseScreen(route) {
            route.back()
            TestClock.run()
            compare(pages(route.state), ["Game", "Paused"])
            settle(route.stack)
            return route.stack.screen("Paused")
        }

        function test_resumeReturnsToTheRoundAsItWas() {
            const route = startRound()
            const before = [route.state.turnNumber, route.state.pawns, route.state.pieceCount]
            mouseClick(findChild(pauseScreen(route), "resumeButton"))
            TestClock.run()
            compare(route.state.metaState, "idle")
            compare(pages(route.state), ["Game"])
            compare([route.state.turnNumber, route.state.pawns, route.state.pieceCount], before)
        }

        function test_abandonLosesTheRoundAndCountsIt() {
            const route = startRound()
            const played = App.statistics.cumulative.roundsPlayed
            mouseClick(findChild(pauseScreen(route), "abandonButton"))
            TestClock.run()
            compare(route.state.metaState, "lost")
            compare(pages(route.state), ["Game", "GameOver"])
            compare(App.statistics.cumulative.roundsPlayed, played + 1)

            const over = route.stack.screen("GameOver")
            // Left from the pause page: it counts as lost, and says it was
            // abandoned.
            compare(findChild(over, "resultTitle").text, "Round abandoned")
            verify(findChild(over, "resultText").text.indexOf("abandoned") >= 0)
            // Nothing was bought or placed in this round.
            verify(findChild(findChild(over, "favoritePieces"), "none").visible)
            verify(!findChild(findChild(over, "favoritePieces"), "graph").visible)
        }

        function test_theRoundIsSavedWhenItEndsAndContinueOnlyLeaves() {
            if (!App.playerSave.hasProfile) {
                App.playerSave.createSave("Tester")
                TestClock.run()
            }
            const route = startRound()
            settle(route.stack)
            const game = route.stack.screen("Game")
            verify(!findChild(game, "runningIndicator"))
            tryVerify(() => Entries.settled(game), 5000, "the turn bar settles under the pointer")
            mouseClick(findChild(game, "beginTurnButton"))
            compare(route.state.metaState, "running")
            verify(findChild(game, "runningIndicator"))
            // The button goes once the turn's start is handled, 50 ms later.
            TestClock.advance(50)
            verify(!findChild(game, "beginTurnButton").active, "one turn at a time")
            TestClock.run()
            tryVerify(() => !findChild(game, "runningIndicator"), 5000, "the indicator goes")
            compare(route.state.metaState, "idle")
            compare(route.state.turnNumber, 2)
            route.state.pause()
            route.state.abandon()
            TestClock.run()
            compare(route.state.metaState, "lost")

            // On disk the moment it ended, before the game-over page is left:
            // the best round merged, written without the save's wait.
            const roundFigures = route.state.roundFigures
            verify(roundFigures.turnsSurvived > 0)
            const before = route.state.bestBefore
            const expected = {}
            for (const field of scene.fields)
                expected[field] = Math.max(roundFigures[field], before[field])
            const saved = JSON.parse(TestFiles.read("saves/save"))
            const written = {}
            for (const field of scene.fields)
                written[field] = saved.bestRoundStatistics[field]
            compare(written, expected)
            compare(saved.playerName, App.playerSave.playerName)
            compare(saved.runHistory[0].seed, Number(route.state.roundSeedText))

            const left = createTemporaryObject(signalSpyComponent, scene, { target: route })
            settle(route.stack)
            mouseClick(findChild(route.stack.screen("GameOver"), "continueButton"))
            compare(left.count, 1, "the page is left at once")
            verify(!App.playerSave.isSaving, "nothing is counted or saved a second time")
        }

        // The pause and game-over pages carry the round's seed on a tab; a
        // press puts it on the clipboard, and the tab ticks while it is there.
        function test_seedTabsShowTheRoundsSeedAndCopyIt() {
            const route = createTemporaryObject(gameRoute, scene)
            verify(route)
            route.state.seed = 31337  // read when the round starts, after the first frame
            tryVerify(() => { TestClock.run(); return route.state.metaState === "idle" }, 5000,
                      "the round initialises after its first frame")
            compare(route.state.roundSeedText, "31337")

            const pause = pauseScreen(route)
            const tab = findChild(findChild(pause, "pauseSurface"), "actionTab0")
            verify(tab)
            compare(findChild(tab, "seedText").text, "Seed 31337")
            Clipboard.copy("something else")
            compare(findChild(tab, "copyIcon").icon.codePoint, 0xF0C5)
            mouseClick(tab)
            compare(Clipboard.text, "31337")
            compare(findChild(tab, "copyIcon").icon.codePoint, 0xF00C)

            mouseClick(findChild(pause, "abandonButton"))
            TestClock.run()
            settle(route.stack)
            const over = route.stack.screen("GameOver")
            const overTab = findChild(findChild(over, "gameOverSurface"), "actionTab0")
            verify(overTab)
            compare(findChild(overTab, "seedText").text, "Seed 31337")
        }

        function test_newHighIsStrictlyMoreThanTheBestRound_data() {
            const round = { turnsSurvived: 4, piecesBought: 2, piecesLost: 1, damageTaken: 7,
                            pawnsGained: 12 }
            return [
                { tag: "all-zero best: every non-zero figure", round: round, best: {},
                  high: ["turnsSurvived", "piecesBought", "piecesLost", "damageTaken", "pawnsGained"] },
                { tag: "equal figures: none", round: round, best: round, high: [] },
                // Losses count as records too.
                { tag: "only the figures above the best", round: round,
                  best: { turnsSurvived: 5, piecesBought: 2, piecesLost: 0, damageTaken: 6,
                          pawnsGained: 20 },
                  high: ["piecesLost", "damageTaken"] },
            ]
        }
        function test_newHighIsStrictlyMoreThanTheBestRound(data) {
            const screen = createTemporaryObject(gameOver, scene, {
                round: unstartedRound,
                roundStatistics: statistics(data.round),
                bestStatistics: statistics(data.best),
                unlocked: []
            })
            verify(screen)
            const badged = []
            for (const field of scene.fields) {
                const line = findChild(screen, "statLine_" + field)
                const high = findChild(line, "newHighBadge").visible
                if (high)
                    badged.push(field)
                compare(findChild(line, "value").text, String(data.round[field] || 0))
                compare(String(findChild(line, "value").color),
                        high ? "#067fd0" : "#2a2a2a", field + " is blue only as a record")
            }
            compare(badged, data.high)
        }

        function test_usageRowsShowAGraphOrNone() {
            const screen = createTemporaryObject(gameOver, scene, {
                round: unstartedRound,
                roundStatistics: statistics({ pieceUsage: { Rook: 3 }, effectUsage: {} }),
                bestStatistics: statistics({}),
                unlocked: []
            })
            verify(screen)
            const pieces = findChild(screen, "favoritePieces")
            const effects = findChild(screen, "favoriteEffects")
            verify(findChild(pieces, "graph").visible)
            verify(!findChild(pieces, "none").visible)
            compare(findChild(pieces, "graph").item.segments.length, 1)
            verify(!findChild(effects, "graph").visible)
            verify(findChild(effects, "none").visible)
            verify(!findChild(screen, "unlockedAchievements").visible)
        }

        function test_unlockedAchievementsShowAsChipsWithTooltips() {
            const achievement = Object.assign({}, App.achievements.achievements[0],
                                              { isComplete: true, isNew: true })
            const screen = createTemporaryObject(gameOver, scene, {
                round: unstartedRound,
                roundStatistics: statistics({}),
                bestStatistics: statistics({}),
                unlocked: [achievement]
            })
            verify(screen)
            const flow = findChild(screen, "unlockedAchievements")
            verify(flow.visible)
            let chip = null
            for (let i = 0; i < flow.children.length; ++i) {
                if (flow.children[i].achievement !== undefined)
                    chip = flow.children[i]
            }
            verify(chip)
            compare(String(chip.color), "#067fd0", "a complete achievement is blue")

            mouseMove(chip, chip.width / 2, chip.height / 2)
            tryVerify(() => App.tooltip.showing)
            mouseMove(screen, 1, 1)
            tryVerify(() => !App.tooltip.showing)
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy { signalName: "leave" }
    }
}
