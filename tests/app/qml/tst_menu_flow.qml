import QtQuick
import QtTest
import Morvane

// A new player's way in: start-up, the intro page, the main menu, and into a
// round and out of its pause. The process's profile is made here, through the
// intro page, so no test file before this one (by name) may make one.
Item {
    id: scene
    width: 1920
    height: 1080

    Component {
        id: menuRoute
        MenuRoute { anchors.fill: parent }
    }

    TestCase {
        name: "MenuFlow"
        when: windowShown

        function init() {
            // A delegate that misses a role of its model is left out with
            // only this warning.
            failOnWarning(/Required property .* was not initialized/)
        }

        function pages(stateObject) {
            return Array.from(stateObject.pages)
        }

        // Waits until the stack shows exactly its pages: the ones that went
        // are gone (their fade no longer catches the pointer) and the new
        // ones have faded in.
        function settle(stack) {
            tryVerify(() => {
                const live = Object.keys(stack._pages)
                return live.length === stack.keys.length
                       && live.every(key => stack._pages[key].shown)
            }, 5000, "the page stack settles on " + Array.from(stack.keys))
        }

        function type(text) {
            for (const c of text)
                keyClick(c === " " ? Qt.Key_Space : c)
        }

        function startMenu() {
            const route = createTemporaryObject(menuRoute, scene)
            verify(route)
            // Start-up begins after the route's first frame.
            tryVerify(() => { TestClock.run(); return App.startup.initialized })
            return route
        }

        function test_1_introMakesTheProfileOnce() {
            verify(!App.playerSave.hasProfile, "no profile before the intro page")
            const route = startMenu()
            compare(pages(route.state), ["menu", "intro"])
            settle(route.stack)

            const intro = route.stack.screen("intro")
            const field = intro.nameField
            const proceed = findChild(intro, "continueButton")
            tryVerify(() => field.input.activeFocus, 5000, "the name field takes the keyboard")
            verify(findChild(intro, "nameHint").visible)
            compare(field.text, "", "the hint is not the text")
            verify(!proceed.active)

            type("   ")
            compare(field.text, "   ")
            verify(!proceed.active, "a blank name cannot continue")
            mouseClick(proceed)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            verify(!App.playerSave.isSaving, "neither the button nor Return takes a blank name")
            compare(pages(route.state), ["menu", "intro"])

            field.text = ""
            type("abcdefghijklmnopqrstuvwxy")
            compare(field.text, "abcdefghijklmnopqrstuvwx", "the 25th letter is refused")

            field.text = ""
            type("  Ada  ")
            verify(proceed.active)
            // Return takes the name as the button does.
            keyClick(Qt.Key_Return)
            verify(App.playerSave.isSaving)
            compare(pages(route.state), ["menu", "intro", "saving"])

            // The saving page now covers the button; a press that still gets
            // through during the wait, even with another name, is refused.
            field.text = "Bob"
            intro.submit()
            keyClick(Qt.Key_Return)
            TestClock.advance(999)
            verify(!App.playerSave.hasProfile)
            TestClock.advance(1)
            verify(App.playerSave.hasProfile)
            compare(App.playerSave.playerName, "Ada")
            TestClock.run()
            compare(App.playerSave.playerName, "Ada")
            verify(!App.playerSave.isSaving)

            compare(pages(route.state), ["menu"])
            const menu = route.stack.screen("menu")
            compare(findChild(menu, "playerName").text, "Ada")
            compare(findChild(menu, "playerName").font.weight, 900)
            settle(route.stack)
        }

        function test_2_newRoundPausesAndResumesWithTheBackAction() {
            verify(App.playerSave.hasProfile)
            const route = startMenu()
            compare(pages(route.state), ["menu"], "with a profile there is no intro page")
            const menu = route.stack.screen("menu")
            compare(findChild(menu, "playerName").text, "Ada")

            mouseClick(findChild(menu, "menuButtonNewRound"))
            compare(route.state.screen, "game")
            compare(pages(route.state), ["menu", "game"])
            tryVerify(() => route.gameRoute !== null)
            const round = route.gameRoute.state
            compare(pages(round), ["Game", "Loading"])

            // The press flash, then the round's one-second wait after its first
            // frame, then the first shop roll: two handled events, 50 ms each.
            TestClock.advance(50)
            tryVerify(() => TestClock.pending() > 0, 5000, "the round waits to initialise")
            TestClock.advance(999)
            compare(round.metaState, "initializing")
            TestClock.advance(100)
            compare(round.metaState, "initializing")
            TestClock.advance(1)
            compare(round.metaState, "idle")
            compare(pages(round), ["Game"])

            route.back()
            TestClock.run()
            compare(round.metaState, "paused")
            compare(pages(round), ["Game", "Paused"])
            verify(route.gameRoute.stack.screen("Paused"))

            route.back()
            TestClock.run()
            compare(round.metaState, "idle")
            compare(pages(round), ["Game"])
            compare(route.state.screen, "game", "the back action stayed inside the round")
        }

        // Typed beside "New Round": bad text is explained and opens nothing;
        // a seed opens the round that plays with it.
        function test_4_newRoundTakesATypedSeed() {
            const route = startMenu()
            settle(route.stack)
            const menu = route.stack.screen("menu")
            const field = findChild(menu, "seedField")
            verify(field)
            verify(findChild(field, "seedHint").visible)
            verify(!findChild(field, "seedError").visible)

            mouseClick(field.input)
            type("12a")
            compare(field.input.text, "12a")
            verify(findChild(field, "seedError").visible)
            compare(findChild(field, "seedError").text,
                    "A seed is a whole number from 0 to 2147483647")
            mouseClick(findChild(menu, "menuButtonNewRound"))
            compare(pages(route.state), ["menu"], "no round for a bad seed")
            verify(field.input.activeFocus, "the field takes the keyboard back")

            field.input.text = ""
            type(" 4242 ")
            verify(!findChild(field, "seedError").visible)
            keyClick(Qt.Key_Return)
            compare(pages(route.state), ["menu", "game"])
            tryVerify(() => route.gameRoute !== null)
            const round = route.gameRoute.state
            tryVerify(() => { TestClock.run(); return round.metaState === "idle" }, 5000,
                      "the round initialises")
            compare(round.roundSeedText, "4242")

            // The round has the keyboard now: its keys act, and nothing
            // typed reaches the field the seed came from.
            tryVerify(() => round.hotkeys.active, 5000, "the game screen is on top")
            verify(!field.input.activeFocus, "the field let the keyboard go")
            keyClick(Qt.Key_L)
            verify(round.log.shown, "L opened the log")
            keyClick(Qt.Key_Space)
            TestClock.run()
            compare(round.turnNumber, 2, "Space began the turn")
            compare(field.input.text, " 4242 ")
        }

        function test_3_backButtonOfAMenuScreenReturnsToTheMainMenu_data() {
            return [
                { tag: "options", button: "menuButtonOptions", title: "Options" },
                { tag: "credits", button: "menuButtonCredits", title: "Credits" },
            ]
        }
        function test_3_backButtonOfAMenuScreenReturnsToTheMainMenu(data) {
            const route = startMenu()
            mouseClick(findChild(route.stack.screen("menu"), data.button))
            compare(pages(route.state), ["menu", data.tag])
            const screen = route.stack.screen(data.tag)
            compare(screen.title, data.title)
            TestClock.run()
            settle(route.stack)
            mouseClick(findChild(screen, "backButton"))
            compare(pages(route.state), ["menu"])
        }
    }
}
