import QtQuick
import Morvane

// The main menu and its screens, with the intro and loading pages over them
// while there is no profile or start-up is still running.
Item {
    id: route

    readonly property alias state: routeState
    readonly property alias stack: stack
    // The round on show, if any; set by the round's page itself.
    property Item gameRoute: null

    // The platform's back request goes to the innermost route.
    function back() {
        if (routeState.screen === "game" && gameRoute)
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
        components: ({
                "menu": mainMenu,
                "game": game,
                "options": options,
                "catalog": catalog,
                "achievements": achievements,
                "statistics": statistics,
                "help": help,
                "credits": credits,
                "intro": intro,
                "saving": loading,
                "loading": loading
            })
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
        id: loading
        LoadingScreen {}
    }

    Component {
        id: game
        GameRoute {
            id: round
            seed: routeState.roundSeed
            onLeave: routeState.setScreen("menu")
            Component.onCompleted: route.gameRoute = round
            Component.onDestruction: {
                if (route.gameRoute === round)
                    route.gameRoute = null;
            }
        }
    }

    Component {
        id: options
        OptionsScreen {
            menu: routeState
        }
    }

    Component {
        id: statistics
        StatisticsScreen {
            menu: routeState
        }
    }

    Component {
        id: achievements
        AchievementsScreen {
            menu: routeState
        }
    }

    Component {
        id: catalog
        CatalogScreen {
            menu: routeState
        }
    }

    Component {
        id: help
        HelpScreen {
            menu: routeState
        }
    }

    Component {
        id: credits
        CreditsScreen {
            menu: routeState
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
