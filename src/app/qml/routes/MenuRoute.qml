import QtQuick
import Morvane

// The main menu and its screens, with the intro and loading pages over them
// while there is no profile or start-up is still running.
Item {
    id: route

    readonly property alias state: routeState
    readonly property alias stack: stack
    // The round on show, if any.
    property Item gameRoute: null

    // The platform's back request goes to the innermost route.
    function back() {
        if (routeState.screen === Pages.game && gameRoute)
            gameRoute.back();
        else
            routeState.back();
    }

    MenuRouteState {
        id: routeState
    }

    PageStack {
        id: stack

        anchors.fill: parent
        keys: routeState.pages
        dialogKeys: [Pages.confirmNewRound]
        // What the first frame shows; the other screens are loaded when the
        // player first goes to them.
        components: ({
                [Pages.menu]: mainMenu,
                [Pages.intro]: intro,
                [Pages.confirmNewRound]: confirmNewRound,
                [Pages.saving]: loading,
                [Pages.loading]: loading
            })
        sources: ({
                [Pages.game]: Qt.resolvedUrl("GameRoute.qml"),
                [Pages.options]: Qt.resolvedUrl("../screens/menu/OptionsScreen.qml"),
                [Pages.catalog]: Qt.resolvedUrl("../screens/menu/CatalogScreen.qml"),
                [Pages.achievements]: Qt.resolvedUrl("../screens/menu/AchievementsScreen.qml"),
                [Pages.statistics]: Qt.resolvedUrl("../screens/menu/StatisticsScreen.qml"),
                [Pages.help]: Qt.resolvedUrl("../screens/menu/HelpScreen.qml"),
                [Pages.credits]: Qt.resolvedUrl("../screens/menu/CreditsScreen.qml")
            })
        // Read when a screen is made, so the round takes the seed of the
        // moment it starts.
        screenProperties: ({
                [Pages.game]: { seed: routeState.roundSeed, mode: routeState.roundMode },
                [Pages.options]: { menu: routeState },
                [Pages.catalog]: { menu: routeState },
                [Pages.achievements]: { menu: routeState },
                [Pages.statistics]: { menu: routeState },
                [Pages.help]: { menu: routeState },
                [Pages.credits]: { menu: routeState }
            })
        onScreenCreated: (key, screen) => {
            if (key === Pages.game)
                route.gameRoute = screen;
        }
    }

    Component {
        id: mainMenu
        MainMenuScreen {
            menu: routeState
        }
    }

    Component {
        id: intro
        IntroScreen {}
    }

    Component {
        id: confirmNewRound
        ConfirmNewRoundScreen {
            menu: routeState
        }
    }

    Component {
        id: loading
        LoadingScreen {}
    }

    // The round's page leaves when the round says so; `gameRoute` goes back to
    // null by itself when the page is gone.
    Connections {
        target: route.gameRoute
        function onLeave() {
            routeState.leaveRound();
        }
    }

    // Start-up reads the profile once the first frame is on screen.
    Connections {
        target: route.Window.window
        enabled: !App.startup.initialized
        function onFrameSwapped() {
            App.startup.start();
        }
    }
}
