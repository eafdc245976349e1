import QtQuick
import QtTest
import Morvane

// The piece views, the chips and their tooltips, and the rich text they are
// written in.
Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: hpBar
        PieceHpBar {}
    }
    Component {
        id: rank
        PieceRank {}
    }
    Component {
        id: pieceWidget
        PieceWidget { width: 64; height: 64 }
    }
    Component {
        id: detail
        PieceDetail { width: 400 }
    }
    Component {
        id: effectChip
        EffectChip {}
    }
    Component {
        id: description
        RichDescription {}
    }
    Component {
        id: box
        Rectangle {
            property bool stick: false
            property bool lineBreak: false
            InlineFlow.stickToPrevious: stick
            InlineFlow.breakBefore: lineBreak
        }
    }
    Component {
        id: flow
        InlineFlow {}
    }

    TestCase {
        name: "PieceViews"
        when: windowShown

        function init() {
            // A delegate that misses a role of its model is left out with
            // only this warning.
            failOnWarning(/Required property .* was not initialized/)
            TestPlatform.setMobile(false)
        }

        function make(component, properties, parent) {
            const view = createTemporaryObject(component, parent || scene, properties || {})
            verify(view)
            return view
        }

        // The items of `item`'s tree (itself included) named `name`, in
        // tree order.
        function named(item, name) {
            let found = item.objectName === name ? [item] : []
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(named(item.children[i], name))
            return found
        }

        // The texts shown in `item`'s tree, in tree order.
        function shownTexts(item) {
            if (!item.visible)
                return []
            let texts = item.font !== undefined && typeof item.text === "string" && item.text !== ""
                ? [item.text] : []
            for (let i = 0; i < item.children.length; ++i)
                texts = texts.concat(shownTexts(item.children[i]))
            return texts
        }

        // Tokens back to the text they stand for: chips in brackets.
        function list(children) {
            const items = []
            for (let i = 0; i < children.length; ++i)
                items.push(children[i])
            return items
        }

        function rendered(tokens) {
            let text = ""
            tokens.forEach((t, i) => {
                if (t.newLine)
                    text += "\n"
                else if (i > 0 && !t.glue)
                    text += " "
                if (t.kind === "text")
                    text += t.text
                else if (t.kind !== "strut")
                    text += "[" + t.name + (t.strength !== undefined ? " " + t.strength : "") + "]"
            })
            return text
        }

        function effectSpan(name, strength) {
            const e = Content.effect(name)
            const span = { kind: "effect", name: e.name, color: e.color, icon: e.icon }
            if (strength !== undefined)
                span.strength = strength
            return span
        }

        function test_hpPipsFollowHpMaxHpAndShield() {
            const expected = [Content.Normal, Content.Normal, Content.Empty, Content.Empty,
                              Content.Shield]
            compare(Content.hpPips(2, 4, 1), expected)

            const bar = make(hpBar, { hp: 2, maxHp: 4, shield: 1 })
            compare(bar.implicitWidth, 5 * 12 + 4 * 2)
            const pips = named(bar, "pip")
            compare(pips.map(p => p.kind), expected)
            compare(pips.map(p => p.x), [0, 14, 28, 42, 56])
            compare(pips.map(p => p.boxHeight), [8, 8, 4, 4, 8])
            compare(pips.map(p => String(p.fill)),
                    ["#2a2a2a", "#2a2a2a", "#ababab", "#ababab", "#8027a1de"])
            compare(pips.map(p => [p.leftRadius, p.rightRadius]),
                    [[3, 1], [1, 1], [1, 1], [1, 1], [1, 3]])

            // A healed piece keeps its pips and repaints them.
            bar.hp = 4
            compare(named(bar, "pip")[3], pips[3])
            compare(pips[3].kind, Content.Normal)

            // Short of room, every pip gives up the same width.
            bar.width = 40
            compare(pips.map(p => p.width), [6.4, 6.4, 6.4, 6.4, 6.4])
            fuzzyCompare(pips[4].x + pips[4].width, 40, 1e-9)
        }

        // More points than pips can show (the boss's 10, or 4 and a shield
        // of 2) read as a number, the shield's apart; up to 5 stay pips.
        function test_manyHitPointsReadAsANumber() {
            const cases = [
                { hp: 7, maxHp: 10, shield: 0, text: ["7/10"] },
                { hp: 2, maxHp: 4, shield: 2, text: ["2/4", "+2"] },
                { hp: 5, maxHp: 5, shield: 0, text: [] },
            ]
            for (const c of cases) {
                const bar = make(hpBar, { hp: c.hp, maxHp: c.maxHp, shield: c.shield })
                const number = findChild(bar, "hpNumber")
                verify(number)
                compare(number.visible, c.text.length > 0)
                compare(named(bar, "pip").length, c.text.length > 0 ? 0 : c.maxHp + c.shield)
                const shown = []
                for (let i = 0; i < number.children.length; ++i) {
                    if (number.children[i].visible && number.children[i].text !== undefined)
                        shown.push(number.children[i])
                }
                compare(shown.map(t => t.text), c.text)
            }
        }

        function test_rankShowsTheTierLetterOverOneMarkPerXp() {
            const rook = Content.pieceKind("Rook")
            compare(rook.tier, 0)
            const badge = make(rank, { kind: rook, xp: 2 })
            // The top copy is the one drawn last; the first is the shadow.
            const letters = named(badge, "rankLetter")
            const marks = named(badge, "rankMarks")
            compare(letters.map(t => t.text), ["C", "C"])
            compare(String(letters[1].color), "#5bf56d")
            compare(String(letters[0].color), "#2a2a2a")
            compare(marks[1].text, "++")
            verify(marks[1].visible)
            compare(marks[1].lineHeight, 0.75)

            badge.showMarks = false
            verify(!marks[1].visible)
        }

        function test_pieceWidgetWithoutAPieceShowsTheKindAtFullHealth_data() {
            return [
                { tag: "player kind", kind: "Rook", showRank: true, rank: true },
                { tag: "rank switched off", kind: "Rook", showRank: false, rank: false },
                { tag: "enemy kind", kind: "Frog", showRank: true, rank: false },
            ]
        }
        function test_pieceWidgetWithoutAPieceShowsTheKindAtFullHealth(data) {
            const kind = Content.pieceKind(data.kind)
            const view = make(pieceWidget, { kind: kind, showRank: data.showRank })
            const bar = findChild(view, "pieceHpBar")
            compare(bar.hp, kind.maxHp)
            compare(bar.maxHp, kind.maxHp)
            compare(bar.shield, 0)
            compare(findChild(view, "pieceRank").active, data.rank)
            compare(findChild(view, "pieceTopple").y, data.showRank ? 12 : 4)
        }

        function test_pieceWidgetLeansWithThePointer_data() {
            return [
                { tag: "at rest", pressed: false, focused: false, selected: false, strength: 0 },
                { tag: "hovered", pressed: false, focused: true, selected: false, strength: 1 },
                { tag: "hovered but selected", pressed: false, focused: true, selected: true,
                  strength: 0 },
                { tag: "pressed", pressed: true, focused: true, selected: false, strength: -1 },
            ]
        }
        function test_pieceWidgetLeansWithThePointer(data) {
            const view = make(pieceWidget, { kind: Content.pieceKind("Rook"), pressed: data.pressed,
                                             focused: data.focused, selected: data.selected })
            compare(findChild(view, "pieceTopple").strength, data.strength)
            compare(findChild(view, "pieceTopple").duration, data.pressed ? 25 : 100)
        }

        function test_richTextTokens_data() {
            return [
                { tag: "two texts", spans: [{ kind: "text", text: "first" },
                                            { kind: "text", text: "second" }],
                  text: "first second.", bold: [] },
                { tag: "line break between", spans: [{ kind: "text", text: "first" },
                                                     { kind: "lineBreak" },
                                                     { kind: "text", text: "second" }],
                  text: "first.\nsecond.", bold: [] },
                { tag: "effect at the end", spans: [{ kind: "text", text: "Gains" },
                                                    effectSpan("Income", 1)],
                  text: "Gains [Income 1].", bold: [] },
                { tag: "strength and words", spans: [{ kind: "text", text: "Deals" },
                                                     { kind: "strength" },
                                                     { kind: "text", text: "damage to it" }],
                  text: "Deals X damage to it.", bold: ["X"] },
                { tag: "bold last word", spans: [{ kind: "text", text: "Places" },
                                                 { kind: "text", text: "3", bold: true }],
                  text: "Places 3.", bold: ["3"] },
                { tag: "chip after a break", spans: [{ kind: "text", text: "a" },
                                                     { kind: "lineBreak" },
                                                     { kind: "piece", name: "Wall", graphic: [] }],
                  text: "a.\n[Wall].", bold: [] },
                { tag: "break at the end", spans: [{ kind: "text", text: "a" },
                                                   { kind: "lineBreak" }],
                  text: "a.\n", bold: [] },
                { tag: "nothing", spans: [], text: "", bold: [] },
            ]
        }
        function test_richTextTokens(data) {
            const tokens = RichText.tokens(data.spans)
            compare(rendered(tokens), data.text)
            // Words are separate tokens, so the flow can wrap between them;
            // a full stop only rides on a plain word.
            verify(tokens.every(t => t.kind !== "text" || t.text.indexOf(" ") < 0))
            compare(tokens.filter(t => t.bold).map(t => t.text), data.bold)
        }

        function test_flowWrapsCentresAndAligns_data() {
            // Width 100, gap 10, lines 4 apart; boxes [width, height, stick, break].
            return [
                { tag: "wraps when the next does not fit", alignment: Qt.AlignLeft,
                  boxes: [[40, 10], [40, 20], [40, 10]],
                  at: [[0, 5], [50, 0], [0, 24]], lines: 2, height: 34 },
                { tag: "stuck boxes wrap together", alignment: Qt.AlignLeft,
                  boxes: [[40, 10], [40, 10], [20, 10, true]],
                  at: [[0, 0], [0, 14], [40, 14]], lines: 2, height: 24 },
                { tag: "forced break", alignment: Qt.AlignLeft,
                  boxes: [[10, 10], [10, 10, false, true]],
                  at: [[0, 0], [0, 14]], lines: 2, height: 24 },
                { tag: "centred lines", alignment: Qt.AlignHCenter,
                  boxes: [[40, 10], [40, 10], [40, 10]],
                  at: [[5, 0], [55, 0], [30, 14]], lines: 2, height: 24 },
                { tag: "right-aligned lines", alignment: Qt.AlignRight,
                  boxes: [[40, 10], [20, 10, false, true]],
                  at: [[60, 0], [80, 14]], lines: 2, height: 24 },
            ]
        }
        function test_flowWrapsCentresAndAligns(data) {
            const f = make(flow, { width: 100, spacing: 10, lineSpacing: 4,
                                   horizontalAlignment: data.alignment })
            const items = data.boxes.map(b => make(box, { width: b[0], height: b[1],
                                                          stick: !!b[2], lineBreak: !!b[3] }, f))
            waitForItemPolished(f)
            compare(items.map(i => [i.x, i.y]), data.at)
            compare(f.lineCount, data.lines)
            compare(f.implicitHeight, data.height)
        }

        function test_flowWithoutAWidthKeepsToItsLines() {
            const f = make(flow, { spacing: 10 })
            make(box, { width: 40, height: 10 }, f)
            make(box, { width: 40, height: 10 }, f)
            make(box, { width: 5, height: 10, stick: true }, f)
            make(box, { width: 30, height: 10, lineBreak: true }, f)
            waitForItemPolished(f)
            compare(f.implicitWidth, 95)
            compare(f.width, 95)
            compare(f.lineCount, 2)
            // A hidden box takes no room.
            f.children[1].visible = false
            waitForItemPolished(f)
            compare(f.implicitWidth, 45)
        }

        function test_richDescriptionKeepsTheFullStopOnItsChip() {
            const text = make(description, { spans: [{ kind: "text", text: "Gains" },
                                                     effectSpan("Income", 1)] })
            waitForItemPolished(text)
            const parts = list(text.children).filter(c => c.token !== undefined)
            compare(parts.length, 3)
            const gains = parts[0], chip = parts[1], stop = parts[2]
            compare(chip.item.info.name, "Income")
            compare(chip.item.strength, 1)
            compare(stop.item.text, ".")
            compare(stop.x, chip.x + chip.width)
            fuzzyCompare(stop.y + stop.height / 2, chip.y + chip.height / 2, 1e-6)
            verify(chip.x > gains.x + gains.width, "a space before the chip")

            // Too narrow for the stop: it wraps with its chip, not alone.
            text.width = chip.x + chip.width + 1
            waitForItemPolished(text)
            compare(text.lineCount, 2)
            compare(chip.x, 0)
            compare(stop.x, chip.width)
        }

        function test_richDescriptionStartsALineAfterABreak() {
            const text = make(description, { width: 400, spans: [
                { kind: "text", text: "first" }, { kind: "lineBreak" },
                { kind: "text", text: "second" }] })
            waitForItemPolished(text)
            compare(text.lineCount, 2)
            const words = list(text.children).filter(c => c.token !== undefined && c.token.kind === "text")
            compare(words.map(w => w.item.text), ["first.", "second."])
            verify(words[1].y >= words[0].y + words[0].height)
            compare(words[1].x, 0)
        }

        function test_pieceDetailSections_data() {
            return [
                { tag: "enemy", kind: "Frog", nameColor: "#ff4f4f", rank: false, cost: false,
                  bounty: 2, promotes: null },
                { tag: "player", kind: "Rook", nameColor: "#2a2a2a", rank: true, cost: 3,
                  bounty: null, promotes: "Castle" },
                { tag: "top tier", kind: "Stronghold", nameColor: "#2a2a2a", rank: true,
                  cost: false, bounty: null, promotes: null },
            ]
        }
        function test_pieceDetailSections(data) {
            const kind = Content.pieceKind(data.kind)
            const view = make(detail, { kind: kind, showDescription: true })
            compare(String(findChild(view, "detailName").color), data.nameColor)
            compare(findChild(view, "detailRank").visible, data.rank)
            compare(findChild(view, "detailHp").text, String(kind.maxHp))

            const facts = findChild(view, "detailFacts")
            const texts = shownTexts(facts)
            compare(texts.indexOf("Cost:") >= 0, data.cost !== false)
            if (data.cost !== false)
                compare(findChild(view, "costEntry").children[1].amount, data.cost)
            compare(texts.indexOf("Bounty:") >= 0, data.bounty !== null)
            if (data.bounty !== null)
                compare(findChild(view, "bountyEntry").children[1].amount, data.bounty)
            compare(texts.indexOf("Promotes to:") >= 0, data.promotes !== null)
            if (data.promotes !== null)
                compare(findChild(view, "promotionEntry").children[1].kind.name, data.promotes)
            compare(texts.indexOf("Moves apply:") >= 0, kind.hasMoves)
            // One chip per effect kind of the pattern, named, without a strength.
            const moves = list(facts.children).filter(c => c.info !== undefined)
            compare(moves.map(c => c.info.name), kind.uniqueMoves.map(e => e.name))
            verify(moves.every(c => c.showName && !c.hasStrength))
        }

        function test_pieceDetailDescription_data() {
            return [
                { tag: "static with a quote", kind: "Grain", isStatic: true,
                  quote: "\"Food for the family\"" },
                { tag: "plain", kind: "Rook", isStatic: false, quote: null },
            ]
        }
        function test_pieceDetailDescription(data) {
            const kind = Content.pieceKind(data.kind)
            compare(kind.isStatic, data.isStatic)
            const view = make(detail, { kind: kind, showDescription: true })
            const text = findChild(view, "detailDescription")
            const quote = findChild(view, "detailQuote")
            verify(text.visible)
            compare(text.text.startsWith("<font color=\"#777777\"><b>[Static Piece]</b> </font>"),
                    data.isStatic)
            verify(text.text.endsWith(kind.description))
            compare(quote.visible, data.quote !== null)
            if (data.quote !== null)
                compare(quote.text, data.quote)
            compare(findChild(view, "detailTraits").visible, kind.traits.length > 0)

            view.showDescription = false
            verify(!text.visible)
            verify(!quote.visible)
        }

        function test_effectTooltipCard_data() {
            return [
                { tag: "persistent, not stacking", effect: "Income",
                  targets: ["Targets:", "\uF443", "Allies"], stacks: false },
                { tag: "persistent, stacking", effect: "Poison",
                  targets: ["Targets:", "\uF54C", "Enemies"], stacks: true },
                { tag: "both sides", effect: "Leech",
                  targets: ["Targets:", "\uF443", "Allies", ",", "\uF54C", "Enemies"],
                  stacks: true },
                { tag: "tiles", effect: "Movement", targets: ["Targets:", "\uF0C8", "Tiles"],
                  stacks: true },
            ]
        }
        function test_effectTooltipCard(data) {
            const effect = Content.effect(data.effect)
            const chip = make(effectChip, { effect: data.effect, strength: 2 })
            const card = make(chip.tooltip, { }, scene)
            const texts = shownTexts(card)
            compare(texts.slice(0, 3), [effect.icon.text, data.effect, "Effect"])
            compare(texts.slice(3, 3 + data.targets.length), data.targets)
            compare(texts.indexOf("*Does not stack") >= 0, !data.stacks)
            compare(texts.indexOf("*X = Effect strength") >= 0, effect.hasStrength)
            compare(card.width, 350)
        }
    }
}
