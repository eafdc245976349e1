import QtQuick
import QtTest
import Morvane

// How the statistics and achievements screens share out the page: side by
// side on desktop, one under the other on phones.
Item {
    id: scene
    width: 1920
    height: 1080

    Component {
        id: statisticsScreen
        StatisticsScreen { anchors.fill: parent }
    }
    Component {
        id: achievementsScreen
        AchievementsScreen { anchors.fill: parent }
    }

    TestCase {
        name: "StatisticsScreens"
        when: windowShown

        function init() {
            // A delegate that misses a role of its model is left out with
            // only this warning.
            failOnWarning(/Required property .* was not initialized/);
        }

        // Without the slides, everything is in place from the first frame.
        function initTestCase() {
            App.options.updateOptions({ screenTransitions: false });
            TestClock.run();
        }
        function cleanupTestCase() {
            App.options.updateOptions({ screenTransitions: true });
            TestClock.run();
        }

        function cleanup() {
            TestPlatform.setMobile(false);
        }

        function open(component, phone) {
            TestPlatform.setMobile(phone);
            const screen = createTemporaryObject(component, scene);
            verify(screen);
            waitForRendering(screen);
            return screen;
        }

        function box(item) {
            return item.mapToItem(scene, 0, 0, item.width, item.height);
        }

        function test_recordSurfaces_data() {
            return [{ tag: "desktop", phone: false }, { tag: "phone", phone: true }];
        }
        function test_recordSurfaces(data) {
            const screen = open(statisticsScreen, data.phone);
            const usage = box(findChild(screen, "usageSurface"));
            const best = findChild(screen, "bestRoundSurface");
            const total = findChild(screen, "cumulativeSurface");
            verify(box(total).y >= usage.y + usage.height, "the records sit below usage");
            if (data.phone) {
                compare(box(best).x, box(total).x);
                verify(box(total).y >= box(best).y + best.height);
                compare(best.width, total.width);
            } else {
                compare(box(best).y, box(total).y);
                verify(box(total).x >= box(best).x + best.width);
                compare(best.width, total.width);
            }
            verify(!best.mirrored);
            compare(total.mirrored, !data.phone, "the total's tab is on the right on desktop");
            // The total's tab sits at its right edge on desktop.
            const tab = box(findChild(total, "labelTab"));
            const edge = box(total);
            verify(data.phone ? tab.x < edge.x + edge.width / 2 : tab.x > edge.x + edge.width / 2);
        }

        function test_detailsPlace_data() {
            return [{ tag: "desktop", phone: false }, { tag: "phone", phone: true }];
        }
        function test_detailsPlace(data) {
            const screen = open(achievementsScreen, data.phone);
            compare(findChild(screen, "detailsSurface"), null);
            screen.achievements.press(screen.achievements.indexOfKey("Strongman"));
            const details = findChild(screen, "detailsSurface");
            verify(details);
            const tiles = findChild(screen, "tilesSurface");
            waitForRendering(screen);
            const d = box(details);
            const t = box(tiles);
            if (data.phone) {
                verify(d.y >= t.y + t.height, "below the tiles");
                compare(d.width, t.width);
            } else {
                verify(d.x >= t.x + t.width, "right of the tiles");
                compare(details.width, 500);
            }
        }
    }
}
