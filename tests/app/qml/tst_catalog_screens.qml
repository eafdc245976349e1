import QtQuick
import QtTest
import Morvane

// The catalogue, help and credits screens, and the main menu's list of
// screens. No profile is made here (see tst_menu_flow.qml).
Item {
    id: scene
    width: 1920
    height: 1080

    MenuRouteState {
        id: menuState
    }

    Component {
        id: catalogScreen
        CatalogScreen {
            anchors.fill: parent
            menu: menuState
        }
    }
    Component {
        id: helpScreen
        HelpScreen {
            anchors.fill: parent
            menu: menuState
        }
    }
    Component {
        id: creditsScreen
        CreditsScreen {
            anchors.fill: parent
            menu: menuState
        }
    }
    Component {
        id: mainMenu
        MainMenuScreen {
            anchors.fill: parent
            menu: menuState
        }
    }
    Component {
        id: menuRoute
        MenuRoute {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "CatalogScreens"
        when: windowShown

        function rows(model) {
            const list = []
            for (let i = 0; i < model.count; ++i)
                list.push(model.get(i))
            return list
        }

        // The visible items under `item` (depth first) for which `test` holds.
        function collect(item, test) {
            const found = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (test(child))
                    found.push(child)
                found.push(...collect(child, test))
            }
            return found
        }

        function kindButtons(item) {
            return collect(item, c => c.objectName.startsWith("kind_"))
        }

        // Waits until every block has come in and every flow is laid out,
        // so that a click lands where the item is drawn.
        function settle(screen) {
            tryVerify(() => collect(screen, c => c instanceof AnimatedEntry || c instanceof InlineFlow)
                      .every(c => c instanceof InlineFlow ? !isPolishScheduled(c)
                                  : c.offsetX === 0 && c.offsetY === 0 && c.contentOpacity === 1),
                      5000, "the screen settles")
        }

        function open(component) {
            const screen = createTemporaryObject(component, scene)
            verify(screen)
            TestClock.run()
            settle(screen)
            return screen
        }

        function init() {
            // A delegate that misses a role of its model is left out with
            // only this warning.
            failOnWarning(/Required property .* was not initialized/)
            TestPlatform.setMobile(false)
        }
        function cleanup() {
            TestPlatform.setMobile(false)
        }

        function test_catalogShowsEveryEffectAndKindInOrder() {
            const screen = open(catalogScreen)
            const catalog = screen.catalog
            compare(screen.title, "Catalog")
            compare(rows(catalog.sections).map(r => r.label),
                    ["Effects", "Player Pieces", "Special Pieces", "Enemy Pieces"])

            // The label's tooltip: the label over its two sentences.
            const effects = findChild(screen, "section_effects")
            const card = createTemporaryObject(effects.tooltip, scene)
            compare(card.title, "Effects")
            tryVerify(() => collect(card, c => c instanceof RichDescription).length === 1)
            const note = collect(card, c => c instanceof RichDescription)[0]
            compare(note.tokens.filter(t => t.kind === "strut").length, 1, "two lines")
            compare(note.tokens[0].text, "Effects")

            const chips = collect(findChild(screen, "effectList"), c => c.effect !== undefined)
            compare(chips.map(c => c.info.name), rows(catalog.effects).map(r => r.key))
            verify(chips.length > 0)
            verify(chips.every(c => c.showName))

            const lines = rows(catalog.pieceLines)
            compare(lines.length, 10)
            for (const line of lines) {
                const group = findChild(screen, "line_" + line.key)
                verify(group, line.key)
                compare(kindButtons(group).map(b => b.kind.tier), [0, 1, 2], line.key)
                compare(collect(group, c => c instanceof TierArrow).length, 2, line.key)
            }

            compare(kindButtons(findChild(screen, "specialList")).map(b => b.kind.name),
                    rows(catalog.specialPieces).map(r => r.key))
            const enemies = kindButtons(findChild(screen, "enemyList"))
            compare(enemies.map(b => b.kind.name), rows(catalog.enemyPieces).map(r => r.key))
            verify(enemies.every(b => b.kind.isEnemy))
            const bosses = rows(catalog.enemyPieces).map(r => r.boss)
            compare(bosses[bosses.length - 1], true, "the boss comes last")
            compare(bosses.indexOf(true), bosses.length - 1)
        }

        function test_pressingAKindShowsItsDetailsUntilPressedAgain() {
            const screen = open(catalogScreen)
            const details = findChild(screen, "catalogDetails")
            const lists = findChild(screen, "catalogLists")
            verify(!details.active)
            compare(lists.width, screen.child.width)

            const line = screen.catalog.pieceLines.get(0)
            const rook = kindButtons(findChild(screen, "line_" + line.key))[1]
            mouseClick(rook)
            TestClock.run()
            compare(screen.catalog.selected, rook.kind)
            verify(rook.selected)
            verify(details.active)
            compare(findChild(details.item, "detailName").text, rook.kind.name)
            verify(findChild(details.item, "detailDescription").visible, "the description shows")
            // Beside the lists on a desktop.
            compare(details.width, 500)
            // The lists make room as the details begin to show, never before.
            tryVerify(() => lists.width < screen.child.width)
            verify(details.item.contentOpacity > 0)
            compare(lists.width, screen.child.width - 500 - 32)
            compare(details.x, lists.width + 32)

            const grid = findChild(details.item, "movePattern")
            compare(grid.kind, rook.kind)
            compare(grid.height, grid.width)
            const size = grid.pattern.size
            compare(size, 2 * grid.pattern.radius + 1)
            compare(grid.pattern.cells.count, size * size)
            fuzzyCompare(size * grid.tileSize + (size - 1) * grid.gap, grid.width, 0.01)

            settle(screen)
            const boss = kindButtons(findChild(screen, "enemyList")).pop()
            mouseClick(boss)
            TestClock.run()
            compare(screen.catalog.selected, boss.kind)
            verify(!rook.selected)
            compare(findChild(details.item, "detailName").text, boss.kind.name)
            compare(findChild(details.item, "movePattern").kind, boss.kind)

            settle(screen)
            mouseClick(boss)
            TestClock.run()
            compare(screen.catalog.selected, null)
            verify(!boss.selected)
            verify(!details.active, "pressed again, the details go")
            compare(lists.width, screen.child.width)
        }

        function test_detailsStandBelowTheListsOnTouchScreens() {
            TestPlatform.setMobile(true)
            const screen = open(catalogScreen)
            const details = findChild(screen, "catalogDetails")
            const lists = findChild(screen, "catalogLists")
            screen.catalog.toggle(screen.catalog.specialPieces.get(0).kind)
            TestClock.run()
            verify(details.active)
            compare(details.x, 0)
            compare(details.width, screen.child.width)
            compare(lists.width, screen.child.width)
            compare(details.y, lists.height + 32)
            verify(screen.child.implicitHeight >= details.y + details.height)
        }

        function test_helpHasItsFourSectionsFromAlternateSides() {
            const screen = open(helpScreen)
            compare(screen.title, "Help")
            const sections = collect(screen, c => c.objectName.startsWith("helpSection_"))
            compare(sections.map(s => findChild(s, "heading").text),
                    ["Defend the king", "Bolster your ranks", "Afflict and Support",
                     "Race the board"])
            compare(sections.map(s => s.directionX), [1, -1, 1, -1])

            const afflict = findChild(sections[2], "body")
            const chips = collect(afflict, c => c.effect !== undefined)
            compare(chips.map(c => c.info.name),
                    ["Damage", "Heal", "Shield", "Protected", "Poison", "Thorned", "Curse",
                     "Movement"])
            verify(chips.every(c => !c.hasStrength), "the help names effects without amounts")
            const bold = collect(afflict, c => c.text === "ALL")
            compare(bold.length, 1)
            compare(bold[0].font.weight, 900)
        }

        function test_creditsShowTheTitleAndFourCredits() {
            const screen = open(creditsScreen)
            compare(screen.title, "Credits")
            verify(collect(screen, c => c instanceof GameTitle).length === 1)
            const credits = collect(screen, c => c.objectName.startsWith("credit_"))
            compare(credits.map(c => findChild(c, "heading").text),
                    ["Game designed and developed by", "Icons by", "\"Lexend\" Font by",
                     "Audio sourced from"])
            compare(credits.map(c => c.directionX), [-1, 1, -1, 1])
            compare(collect(credits[1], c => c.objectName === "name").map(n => n.text),
                    ["Font Awesome Icons", "RPG Awesome"])
        }

        function test_mainMenuButtonsFollowTheScreenList() {
            const menu = open(mainMenu)
            const labels = rows(menuState.screens).map(r => r.label)
            compare(labels, ["New Round", "Daily Round", "Catalog", "Achievements", "Statistics",
                             "Options", "Credits", "Help"])
            const buttons = collect(menu, c => c.objectName.startsWith("menuButton")
                                               && c.objectName !== "menuButtonExit")
            compare(buttons.map(b => b.text), labels)

            mouseClick(findChild(menu, "menuButtonHelp"))
            compare(menuState.screen, "help")
            menuState.back()
            TestClock.run()
            compare(menuState.screen, "menu")
        }

        // Every screen the menu lists has its page, titled with its label.
        function test_menuRouteHasAScreenForEveryEntry() {
            const route = createTemporaryObject(menuRoute, scene)
            for (const entry of rows(route.state.screens)) {
                // The entries that open a round have no screen of their own.
                if (entry.key === "game" || entry.key === "daily" || entry.key === "continue")
                    continue
                route.state.setScreen(entry.key)
                TestClock.run()
                const screen = route.stack.screen(entry.key)
                verify(screen, entry.key)
                compare(screen.title, entry.label)
            }
            route.state.setScreen("menu")
            TestClock.run()
        }
    }
}
