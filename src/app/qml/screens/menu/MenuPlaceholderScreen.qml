import QtQuick
import Morvane

// A menu screen that is not built yet: the menu frame with the screen's
// title, so the way there and back works already.
GameMenuScaffold {
    id: screen

    readonly property var titles: ({
            "options": "Options",
            "catalog": "Catalog",
            "achievements": "Achievements",
            "statistics": "Statistics",
            "help": "Help",
            "credits": "Credits"
        })

    // Taken once: while the page fades out the menu is already back on "menu".
    Component.onCompleted: title = menu && titles[menu.screen] !== undefined ? titles[menu.screen] : ""

    Item {}
}
