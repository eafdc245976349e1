import QtQuick
import QtTest
import Morvane

// The shared press, hover, sound and tooltip behaviour of the game controls,
// on the virtual clock.
Item {
    id: scene
    width: 800
    height: 600

    property int runs: 0
    property var reported: []

    Component {
        id: card
        GameTooltip { title: "Card" }
    }
    Component {
        id: surfaceButton
        GameSurfaceButton { x: 100; y: 120; text: "Play" }
    }
    Component {
        id: iconButton
        GameIconButton { x: 100; y: 120; icon: ({ family: "FontAwesomeSolid", codePoint: 0xF04B }) }
    }
    Component {
        id: textButton
        GameTextButton { x: 100; y: 120; text: "Options" }
    }
    Component {
        id: slider
        GameSlider { x: 100; y: 120; width: 400; changedAction: v => scene.reported.push(v) }
    }

    TestCase {
        name: "GameButtons"
        when: windowShown

        readonly property string click: "click_08.wav"
        readonly property string hoverClick: "click_02.wav"

        function init() {
            TestPlatform.setMobile(false)
            mouseMove(scene, scene.width - 1, scene.height - 1)
            TestClock.run()
            TestAudio.clear()
            App.tooltip.hideTooltip()
            scene.runs = 0
            scene.reported = []
        }
        function cleanup() {
            TestPlatform.setMobile(false)
        }

        // Colours as "#aarrggbb" text, whether given as colours or as text.
        function colorOf(c) {
            return String(Qt.tint(c, "transparent"))
        }

        function make(component, properties) {
            const control = createTemporaryObject(component, scene, properties || {})
            verify(control)
            return control
        }

        function test_disabledSurfaceButtonStaysFlatAndSilent_data() {
            return [
                { tag: "no action", properties: { tooltip: card } },
                { tag: "switched off", properties: { tooltip: card, enabled: false,
                                                     pressedAction: () => ++scene.runs } },
            ]
        }
        function test_disabledSurfaceButtonStaysFlatAndSilent(data) {
            const button = make(surfaceButton, data.properties)
            // White 5 % of the way to the ink.
            const flat = "#f4f4f4"
            compare(colorOf(button.fillColor), flat)
            mouseMove(button, 10, 10)
            compare(colorOf(button.fillColor), flat)
            compare(button.borderWidth, 0)
            mousePress(button, 10, 10)
            compare(button.borderWidth, 0)
            mouseRelease(button, 10, 10)
            compare(button.borderWidth, 0)
            compare(colorOf(button.fillColor), flat)
            TestClock.run()
            compare(TestAudio.played(), [])
            compare(scene.runs, 0)
            verify(!App.tooltip.showing)
            compare(colorOf(button.contentColor), colorOf(ControlMath.faded(button.foregroundColor, 0.5)))
        }

        function test_tapRunsTheActionOnceAndFlashesThePressedBorder() {
            const button = make(surfaceButton, { pressedAction: () => ++scene.runs })
            mouseMove(button, 10, 10)
            compare(button.borderWidth, 2)
            compare(colorOf(button.fillColor), colorOf(ControlMath.mix(button.backgroundColor, "#FF067FD0", 0.05)))
            TestAudio.clear()

            mousePress(button, 10, 10)
            compare(TestAudio.played(), [click])
            compare(button.borderWidth, 4)
            // Pressed: the hover tint gives way to the plain background.
            compare(colorOf(button.fillColor), colorOf(button.backgroundColor))
            mouseRelease(button, 10, 10)
            compare(scene.runs, 1)
            compare(TestAudio.played(), [click])

            const tappedAt = TestClock.now()
            compare(button.borderWidth, 4)
            TestClock.advance(49)
            compare(button.borderWidth, 4)
            TestClock.advance(1)
            compare(button.borderWidth, 2)
            compare(TestClock.now() - tappedAt, 50)
            compare(scene.runs, 1)
        }

        function test_hoverSoundsAndShowsTheTooltipUntilExit() {
            const button = make(surfaceButton, { pressedAction: () => {}, tooltip: card })
            mouseMove(button, 5, 5)
            compare(TestAudio.played(), [hoverClick])
            verify(App.tooltip.showing)
            compare(App.tooltip.content, card)
            const corner = button.mapToItem(null, 0, 0)
            compare(App.tooltip.anchor, Qt.rect(corner.x, corner.y, button.width, button.height))

            mouseMove(scene, scene.width - 1, scene.height - 1)
            verify(!App.tooltip.showing)
            compare(TestAudio.played(), [hoverClick])
        }

        function test_onTouchHoldingShowsTheTooltipAfter100ms_data() {
            return [
                { tag: "with a tooltip", tooltip: card, shows: true },
                { tag: "without one", tooltip: null, shows: false },
            ]
        }
        function test_onTouchHoldingShowsTheTooltipAfter100ms(data) {
            TestPlatform.setMobile(true)
            const button = make(surfaceButton, { pressedAction: () => {}, tooltip: data.tooltip })
            mousePress(button, 10, 10)
            compare(TestAudio.played(), [click])
            verify(!App.tooltip.showing)
            TestClock.advance(99)
            verify(!App.tooltip.showing)
            TestClock.advance(1)
            compare(App.tooltip.showing, data.shows)
            mouseRelease(button, 10, 10)
            verify(!App.tooltip.showing)
        }

        function test_aControlThatGoesAwayTakesItsTooltipAndItsWaits() {
            const button = make(surfaceButton, { pressedAction: () => ++scene.runs, tooltip: card })
            mouseMove(button, 10, 10)
            verify(App.tooltip.showing)
            mouseClick(button, 10, 10)
            compare(scene.runs, 1)
            button.destroy()
            wait(0)
            verify(!App.tooltip.showing)
            // The pressed flash ends after the control is gone and leaves it alone.
            TestClock.advance(50)
            compare(TestClock.pending(), 0)
        }

        function test_iconButtonLeansWithThePointer() {
            const button = make(iconButton, { pressedAction: () => {} })
            compare(button.toppleStrength, 0)
            mouseMove(button, 10, 10)
            compare(button.toppleStrength, 1)
            mousePress(button, 10, 10)
            compare(button.toppleStrength, -1)
            compare(colorOf(button.fillColor), colorOf(Qt.rgba(0x2A / 255, 0x2A / 255, 0x2A / 255, 0.2)))
            mouseRelease(button, 10, 10)
            TestClock.run()
            compare(button.toppleStrength, 1)

            const idle = make(iconButton, { x: 300 })
            mouseMove(idle, 10, 10)
            compare(idle.toppleStrength, 0)
            compare(colorOf(idle.iconColor), colorOf(Qt.rgba(0x2A / 255, 0x2A / 255, 0x2A / 255, 0x80 / 255)))
        }

        function test_textButtonSizes_data() {
            return [
                { tag: "desktop", mobile: false, factor: 1 },
                { tag: "touch", mobile: true, factor: 1.5 },
            ]
        }
        function test_textButtonSizes(data) {
            TestPlatform.setMobile(data.mobile)
            const button = make(textButton, { pressedAction: () => {}, selected: false })
            compare(button.textSize, 28 * data.factor)
            compare(button.textOpacity, 0.75)
            button.selected = true
            compare(button.textSize, 34 * data.factor)
            compare(button.textOpacity, 1)
            mousePress(button, 5, 5)
            compare(button.textSize, 31 * data.factor)
            mouseRelease(button, 5, 5)
            const disabled = make(textButton, { y: 300 })
            compare(disabled.textOpacity, 0.25)
        }

        function test_sliderMapsThePointerOntoTheWiderTrack_data() {
            return [
                { tag: "left edge", x: 0, value: 0 },
                { tag: "middle", x: 200, value: 0.5 },
                { tag: "right edge", x: 400, value: 1 },
                { tag: "before the track", x: -40, value: 0 },
                { tag: "past the track", x: 460, value: 1 },
                { tag: "a quarter in", x: 100, value: (100 * 464 / 400 - 32) / 400 },
            ]
        }
        function test_sliderMapsThePointerOntoTheWiderTrack(data) {
            const control = make(slider)
            fuzzyCompare(control.valueAt(data.x), data.value, 1e-12)
        }

        function test_sliderReportsWhereItIsTappedAndDragged() {
            const control = make(slider)
            mouseMove(control, 200, 24)
            TestAudio.clear()
            mousePress(control, 200, 24)
            compare(scene.reported, [0.5])
            compare(TestAudio.played(), [click])
            compare(control.thumbBorderWidth, 4)
            mouseMove(control, 399, 24)
            mouseRelease(control, 399, 24)
            compare(scene.reported[scene.reported.length - 1], 1)
            // A drag is no tap: no pressed flash afterwards.
            compare(control.thumbBorderWidth, 2)
            TestClock.run()
            compare(TestAudio.played(), [click])
        }

        function test_sliderDrawsTheValueItIsGiven() {
            const control = make(slider, { value: 0.25 })
            const thumb = findChild(control, "thumb")
            compare(thumb.x, (400 - 64) * 0.25)
        }
    }
}
