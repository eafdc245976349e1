import QtQuick
import QtTest
import Morvane

// The favourite pieces and effects bars: which entries get a part of their
// own and which are folded into "...".
Item {
    id: scene
    width: 800
    height: 200

    Component {
        id: pieceGraph
        PieceUsageGraph { width: 324 }
    }

    TestCase {
        name: "UsageGraph"
        when: windowShown

        // "name:count", with a star on the rest part.
        function summary(segments) {
            return segments.map(s => s.name + ":" + s.count + (s.rest ? "*" : ""))
        }

        function test_pieceFolding_data() {
            return [
                { tag: "a sliver is folded into the rest", width: 320,
                  usage: { Rook: 50, Bishop: 30, Knight: 1 },
                  expected: ["Rook:50", "Bishop:30", "...:1*"] },
                // 80 / 1 is exactly 2560 / 32: not more, so it keeps its part.
                { tag: "a wide enough bar keeps it", width: 2560,
                  usage: { Rook: 50, Bishop: 30, Knight: 1 },
                  expected: ["Rook:50", "Bishop:30", "Knight:1"] },
                // Knight would fit beside Rook alone, but not after Bishop.
                { tag: "after one fold every smaller one folds", width: 320,
                  usage: { Rook: 50, Bishop: 5, Knight: 4, Queen: 3 },
                  expected: ["Rook:50", "Bishop:5", "...:7*"] },
                { tag: "largest first whatever the order", width: 320,
                  usage: { Bishop: 2, Rook: 9 },
                  expected: ["Rook:9", "Bishop:2"] },
                // Left in, the unknown kind would lead and fold all the others.
                { tag: "unknown names take no room", width: 320,
                  usage: { Rook: 50, "Pawn of Old": 1000, Bishop: 30, Knight: 1 },
                  expected: ["Rook:50", "Bishop:30", "...:1*"] },
                { tag: "special kinds are known", width: 320,
                  usage: { King: 4, Wall: 4 },
                  expected: ["King:4", "Wall:4"] },
                { tag: "enemies are not the player's pieces", width: 320,
                  usage: { Frog: 12, Rook: 1 }, expected: ["Rook:1"] },
                { tag: "only unknown names", width: 320, usage: { Ghost: 3 }, expected: [] },
                { tag: "empty", width: 320, usage: {}, expected: [] },
            ]
        }
        function test_pieceFolding(data) {
            const segments = UsageGraph.pieceSegments(data.usage, data.width)
            compare(summary(segments), data.expected)
            for (const s of segments) {
                compare(String(s.color), s.rest ? "#FF777777" : "#FF067FD0")
                verify(s.rest || s.graphic.length > 0, s.name + " has a picture")
            }
        }

        function test_effectsKeepTheirOwnColourAndIcon() {
            const segments = UsageGraph.effectSegments({ Damage: 3, Poison: 2, Frost: 9 }, 320)
            compare(summary(segments), ["Damage:3", "Poison:2"])
            compare(String(segments[0].color), "#FFCF3B3B")
            compare(segments[0].icon.family.length > 0, true)
            verify(String(segments[1].color) !== String(segments[0].color))
        }

        function test_barPartsAreAsWideAsTheCountPlusOne() {
            const graph = createTemporaryObject(pieceGraph, scene,
                                                { usage: { Rook: 50, Bishop: 30, Knight: 1 } })
            verify(graph)
            const bar = graph.children[0]
            compare(bar.shownSegments.map(s => s.weight), [51, 31, 2])
            // 324 less two 4-unit gaps, shared 51 : 31 : 2.
            fuzzyCompare(bar.layout[0].width, 316 * 51 / 84, 1e-9)
            fuzzyCompare(bar.layout[2].width, 316 * 2 / 84, 1e-9)
            compare(bar.layout[2].x, bar.layout[1].x + bar.layout[1].width + 4)
        }

        function test_emptyUsageDrawsAnEmptyBar() {
            const graph = createTemporaryObject(pieceGraph, scene, { usage: {} })
            verify(graph)
            compare(graph.segments.length, 0)
            compare(graph.children[0].shownSegments.length, 0)
        }
    }
}
