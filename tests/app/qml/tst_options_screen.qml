import QtQuick
import QtTest
import Morvane

// The options screen: edits stay in the working copy until they are saved,
// discarded or reset, and a save reaches the profile's file.
Item {
    id: scene
    width: 1920
    height: 1080

    Component {
        id: optionsScreen
        OptionsScreen { anchors.fill: parent }
    }

    TestCase {
        name: "OptionsScreen"
        when: windowShown

        function initTestCase() {
            // Run on its own, this file makes the profile the menu flow makes
            // when every file runs.
            if (!App.playerSave.hasProfile) {
                App.playerSave.createSave("Ada");
                TestClock.run();
            }
            verify(App.playerSave.hasProfile);
        }

        function resetOptions(transitions) {
            App.options.updateOptions({ windowMode: "fullscreen", aspectRatio: 0, uiScaling: 1.0,
                                        masterVolume: 1.0, effectsVolume: 0.75, musicVolume: 0.75,
                                        screenTransitions: transitions });
            TestClock.run();
        }

        // Without the slides every control is in place from the first frame,
        // so a click at a slider's very edge lands on it.
        function init() {
            // A delegate that misses a role of its model is left out with
            // only this warning.
            failOnWarning(/Required property .* was not initialized/);
            resetOptions(false);
        }

        function cleanup() {
            TestPlatform.setMobile(false);
        }

        // Later files expect the defaults.
        function cleanupTestCase() {
            resetOptions(true);
        }

        function open() {
            const screen = createTemporaryObject(optionsScreen, scene);
            verify(screen);
            waitForRendering(screen);
            return screen;
        }

        function button(screen, name) {
            const found = findChild(screen, name);
            verify(found, name);
            return found;
        }

        function selectedLabels(choices) {
            const labels = [];
            for (let i = 0; i < choices.count; ++i) {
                if (choices.get(i).selected)
                    labels.push(choices.get(i).label);
            }
            return labels;
        }

        function savedOptions() {
            const text = TestFiles.read("saves/save");
            verify(text !== "", "the profile is on disk");
            return JSON.parse(text).options;
        }

        function test_saveAndDiscardFollowTheWorkingCopy() {
            const screen = open();
            const form = screen.form;
            compare(selectedLabels(form.windowModes), ["Fullscreen"]);
            compare(selectedLabels(form.aspectRatios), ["Auto"]);
            compare(selectedLabels(form.uiScalings), ["Medium"]);
            compare(selectedLabels(form.screenTransitions), ["Disabled"]);
            const save = button(screen, "saveButton");
            const discard = button(screen, "discardButton");
            verify(!save.active && !discard.active, "nothing to save on opening");
            verify(button(screen, "resetButton").active);

            const music = button(screen, "musicVolumeSlider");
            mouseClick(music, 0, music.height / 2);
            compare(music.value, 0);
            compare(form.musicVolume, 0);
            verify(save.active && discard.active);
            compare(App.options.musicVolume, 0.75, "nothing is heard before saving");

            // Choosing the value in effect again is no edit of its own.
            mouseClick(button(screen, "choice_Windowed"));
            mouseClick(button(screen, "choice_Fullscreen"));
            mouseClick(music, music.width - 1, music.height / 2);
            compare(form.musicVolume, 1);
            verify(save.active);
            form.musicVolume = 0.75;
            verify(!save.active && !discard.active, "back where it was: nothing to save");

            mouseClick(music, 0, music.height / 2);
            mouseClick(discard);
            compare(music.value, 0.75);
            verify(!save.active && !discard.active);
        }

        function test_sixteenByTenIsSavedAs1_9() {
            const screen = open();
            mouseClick(button(screen, "choice_16:10"));
            compare(selectedLabels(screen.form.aspectRatios), ["16:10"]);
            mouseClick(button(screen, "saveButton"));
            TestClock.run();
            compare(App.options.aspectRatio, 1.9);
            compare(savedOptions().aspectRatio, 1.9);
            verify(TestFiles.read("saves/save").indexOf("\"aspectRatio\":1.9,") >= 0);
            verify(!button(screen, "saveButton").active, "the working copy is what is in effect");
            compare(selectedLabels(screen.form.aspectRatios), ["16:10"]);
            compare(screen.form.error, "");
        }

        function test_resetLeavesWindowedModeAndSaves() {
            const screen = open();
            mouseClick(button(screen, "choice_Windowed"));
            mouseClick(button(screen, "choice_4:3"));
            mouseClick(button(screen, "saveButton"));
            TestClock.run();
            compare(App.options.windowMode, "windowed");
            compare(savedOptions().windowMode, "windowed");

            // An unsaved edit does not survive the reset either, nor do the
            // transitions switched off for this test.
            const effects = button(screen, "effectsVolumeSlider");
            mouseClick(effects, 0, effects.height / 2);
            mouseClick(button(screen, "resetButton"));
            TestClock.run();
            compare(App.options.windowMode, "fullscreen");
            compare(App.options.aspectRatio, 0);
            compare([App.options.masterVolume, App.options.effectsVolume, App.options.musicVolume],
                    [1.0, 0.75, 0.75]);
            compare(savedOptions(), { windowMode: "fullscreen", aspectRatio: null, uiScaling: 1.0,
                                      masterVolume: 1.0, effectsVolume: 0.75, musicVolume: 0.75,
                                      screenTransitions: true });
            compare(selectedLabels(screen.form.windowModes), ["Fullscreen"]);
            compare(effects.value, 0.75);
            verify(!button(screen, "saveButton").active);
        }

        function test_thePlaybackSpeedIsSavedForTheRoundsToCome() {
            const screen = open();
            compare(selectedLabels(screen.form.playbackSpeeds), ["1×"]);
            mouseClick(button(screen, "choice_4×"));
            mouseClick(button(screen, "saveButton"));
            TestClock.run();
            compare(savedOptions().playbackSpeed, "x4");
            compare(selectedLabels(screen.form.playbackSpeeds), ["4×"]);

            mouseClick(button(screen, "resetButton"));
            TestClock.run();
            compare(selectedLabels(screen.form.playbackSpeeds), ["1×"]);
            verify(!("playbackSpeed" in savedOptions()), "1× is left unwritten");
        }

        // The colours stand in a row of their own under the transitions, and
        // a palette chosen there is saved by name.
        function test_theColoursAreARowOfTheirOwn() {
            const screen = open();
            const transitions = findChild(screen, "screenTransitionsRow");
            const colours = findChild(screen, "coloursRow");
            verify(transitions && colours);
            const t = transitions.mapToItem(screen, 0, 0);
            const c = colours.mapToItem(screen, 0, 0);
            verify(c.y >= t.y + transitions.height, "the rows do not overlap");
            compare(selectedLabels(screen.form.colours), ["Standard"]);
            mouseClick(button(screen, "choice_Colour-blind safe"));
            mouseClick(button(screen, "saveButton"));
            TestClock.run();
            compare(savedOptions().colours, "colourBlindSafe");
            mouseClick(button(screen, "resetButton"));
            TestClock.run();
            verify(!("colours" in savedOptions()), "Standard is left unwritten");
        }

        function test_phonesHaveNoDisplaySection() {
            TestPlatform.setMobile(true);
            const screen = open();
            const display = findChild(screen, "displaySection");
            verify(!display.item, "no window to set on a phone");
            verify(findChild(screen, "choice_Windowed") === null);
            verify(findChild(screen, "audioSection").visible);
            verify(findChild(screen, "accessibilitySection").visible);
            // Stacked rather than side by side.
            const save = button(screen, "saveButton");
            const discard = button(screen, "discardButton");
            const reset = button(screen, "resetButton");
            compare(save.x, discard.x);
            verify(save.y < discard.y && discard.y < reset.y);
            // No "Auto" where the window cannot follow it.
            compare(screen.form.aspectRatios.count, 3);
        }
    }
}
