import QtQuick
import QtTest
import Morvane

// The surfaces, bars, animations and icons of the control kit.
Item {
    id: scene
    width: 800
    height: 600

    property int runs: 0

    Component {
        id: entry
        AnimatedEntry {
            width: 100
            height: 100
            Rectangle { anchors.fill: parent; color: "red" }
        }
    }
    Component {
        id: topple
        AnimatedTopple {
            width: 40
            height: 40
            duration: 0
            Rectangle { anchors.fill: parent }
        }
    }
    Component {
        id: usageBar
        UsageBar { width: 404 }
    }
    Component {
        id: progressBar
        ProgressBar { width: 400 }
    }
    Component {
        id: textIcon
        TextIcon {}
    }
    Component {
        id: carousel
        Carousel {
            width: 432
            height: 300
            Rectangle { color: "red" }
            Rectangle { color: "green" }
            Rectangle { color: "blue" }
        }
    }
    Component {
        id: labeledSurface
        LabeledSurface {
            width: 600
            label: "Stats"
            actionLabels: ["Reset", "Save"]
            Item { implicitWidth: 100; implicitHeight: 100 }
        }
    }

    TestCase {
        name: "GameViews"
        when: windowShown

        function init() {
            TestPlatform.setMobile(false)
            App.options.updateOptions({ screenTransitions: true })
            TestClock.run()
            scene.runs = 0
        }
        function cleanup() {
            App.options.updateOptions({ screenTransitions: true })
            TestClock.run()
        }

        function make(component, properties) {
            const view = createTemporaryObject(component, scene, properties || {})
            verify(view)
            return view
        }

        function test_entrySlidesInFromItsAlignment_data() {
            return [
                { tag: "from the left", alignment: Qt.AlignLeft | Qt.AlignVCenter, distance: 100,
                  x: -100, y: 0 },
                { tag: "from the top", alignment: Qt.AlignTop | Qt.AlignHCenter, distance: 100,
                  x: 0, y: -100 },
                { tag: "from the bottom right", alignment: Qt.AlignBottom | Qt.AlignRight,
                  distance: 16, x: 16, y: 16 },
            ]
        }
        function test_entrySlidesInFromItsAlignment(data) {
            const view = make(entry, { alignment: data.alignment, distance: data.distance })
            compare(view.offsetX, data.x)
            compare(view.offsetY, data.y)
            compare(view.contentOpacity, 0)
            tryCompare(view, "offsetX", 0)
            tryCompare(view, "offsetY", 0)
            tryCompare(view, "contentOpacity", 1)
        }

        function test_entryOnlyFadesWithTransitionsOff() {
            App.options.updateOptions({ screenTransitions: false })
            TestClock.run()
            verify(!App.options.screenTransitions)
            const view = make(entry, { alignment: Qt.AlignTop | Qt.AlignLeft })
            compare(view.offsetX, 0)
            compare(view.offsetY, 0)
            compare(view.contentOpacity, 0)
            tryCompare(view, "contentOpacity", 1)
            compare(view.offsetX, 0)
            compare(view.offsetY, 0)
        }

        function test_toppleLeansAndScalesWithStrength_data() {
            return [
                { tag: "2", strength: 2, angle: 10, scale: 1.28 },
                { tag: "-1", strength: -1, angle: -5, scale: 0.86 },
                { tag: "0", strength: 0, angle: 0, scale: 1 },
            ]
        }
        function test_toppleLeansAndScalesWithStrength(data) {
            const view = make(topple, { strength: data.strength })
            tryCompare(view, "currentStrength", data.strength)
            fuzzyCompare(view.angle, data.angle, 1e-9)
            fuzzyCompare(view.magnification, data.scale, 1e-9)
            const child = view.children[view.children.length - 1]
            fuzzyCompare(child.rotation, data.angle, 1e-9)
            fuzzyCompare(child.scale, data.scale, 1e-9)
        }

        function test_toppleStartsUprightAndFollowsItsTarget() {
            const view = make(topple, { strength: 1, duration: 100000 })
            verify(view.currentStrength < 0.5)
            view.duration = 0
            view.strength = -1
            tryCompare(view, "currentStrength", -1)
        }

        function test_usageBarSharesTheWidthByWeight() {
            const bar = make(usageBar, { segments: [
                { weight: 3, color: "#FF067FD0", text: "A" },
                { weight: 0, color: "#FFFF0000", text: "gone" },
                { weight: 1, color: "#FF777777", text: "..." },
            ] })
            compare(bar.shownSegments.length, 2)
            // 404 less one 4-unit gap, split 3 : 1.
            compare(bar.layout[0].x, 0)
            compare(bar.layout[0].width, 300)
            compare(bar.layout[1].x, 304)
            compare(bar.layout[1].width, 100)
        }

        function test_progressBarParts_data() {
            return [
                { tag: "empty", fraction: 0, parts: [{ weight: 100, color: "#FF2A2A2A" }] },
                { tag: "40 %", fraction: 0.4, parts: [{ weight: 40, color: "#FF067FD0" },
                                                     { weight: 60, color: "#FF2A2A2A" }] },
                { tag: "a third", fraction: 1 / 3, parts: [{ weight: 33, color: "#FF067FD0" },
                                                          { weight: 66, color: "#FF2A2A2A" }] },
                { tag: "full", fraction: 1, parts: [{ weight: 100, color: "#FF067FD0" }] },
            ]
        }
        function test_progressBarParts(data) {
            const bar = make(progressBar, { fraction: data.fraction, text: "40 / 100" })
            // Colours as colours: the bar takes them from the palette, not as text.
            compare(bar.segments.map(p => p.weight), data.parts.map(p => p.weight))
            data.parts.forEach((part, i) => verify(Qt.colorEqual(bar.segments[i].color, part.color),
                                                   "part " + i + " is " + part.color))
        }

        function test_textIconPicksTheIconFont_data() {
            return [
                { tag: "solid", family: "FontAwesomeSolid", font: "Font Awesome 6 Free", style: "Solid" },
                { tag: "regular", family: "FontAwesomeRegular", font: "Font Awesome 6 Free", style: "Regular" },
                { tag: "brands", family: "FontAwesomeBrands", font: "Font Awesome 6 Brands", style: "Regular" },
                { tag: "rpg", family: "RpgAwesome", font: "rpg-awesome", style: "Regular" },
            ]
        }
        function test_textIconPicksTheIconFont(data) {
            const icon = make(textIcon, { icon: { family: data.family, codePoint: 0xF443 } })
            compare(icon.font.family, data.font)
            compare(icon.font.styleName, data.style)
            compare(icon.text, "\uF443")
            // The font the text really got, not only the one asked for.
            compare(icon.fontInfo.family, data.font)
            compare(icon.fontInfo.styleName, data.style)
        }

        function test_carouselMarkersFavourTheCurrentPage() {
            const view = make(carousel)
            compare(view.count, 3)
            compare(view.currentIndex, 0)
            compare([0, 1, 2].map(i => view.markerShare(i)), [2000, 1000, 1000])
            // 432 less the 16-unit insets and two 8-unit gaps, shared 2 : 1 : 1.
            const markers = findChild(view, "markers")
            const widths = []
            for (let i = 0; i < markers.children.length; ++i) {
                if (markers.children[i].height === 8)
                    widths.push(markers.children[i].width)
            }
            compare(widths, [192, 96, 96])
        }

        function test_labeledSurfaceTabsFollowTheirActions() {
            const surface = make(labeledSurface, { actions: [() => ++scene.runs, null] })
            const reset = findChild(surface, "actionTab0")
            const save = findChild(surface, "actionTab1")
            verify(reset.active)
            verify(!save.active)
            mouseClick(save, 5, 5)
            mouseClick(reset, 5, 5)
            compare(scene.runs, 1)
            TestClock.run()

            const labelTab = findChild(surface, "labelTab")
            verify(labelTab.active)
            verify(labelTab.x < reset.x)
            surface.mirrored = true
            waitForItemPolished(labelTab.parent)
            verify(labelTab.x > reset.x)
        }
    }
}
