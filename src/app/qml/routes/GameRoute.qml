import QtQuick
import Morvane

// One round: its stores are made with this page and go with it.
Item {
    id: route

    readonly property alias state: routeState
    readonly property alias stack: stack
    // The seed typed for this round, or -1 for an unpredictable one; read
    // once, when the round starts.
    property double seed: -1
    // What the round plays (GameRouteState.Mode); read once, when it starts.
    property int mode: GameRouteState.NewRound

    signal leave

    function back() {
        routeState.back();
    }

    GameRouteState {
        id: routeState
        seed: route.seed
        mode: route.mode
        onLeaveRequested: route.leave()
    }

    PageStack {
        id: stack

        anchors.fill: parent
        keys: routeState.pages
        dialogKeys: [Pages.paused, Pages.gameOver]
        components: ({
                [Pages.round]: gameScreen,
                [Pages.roundLoading]: loading,
                [Pages.paused]: pause,
                [Pages.gameOver]: gameOver
            })
    }

    Component {
        id: gameScreen
        GameScreen {
            round: routeState
        }
    }

    Component {
        id: loading
        LoadingScreen {}
    }

    Component {
        id: pause
        PauseScreen {
            round: routeState
        }
    }

    Component {
        id: gameOver
        GameOverScreen {
            round: routeState
            // The round reached the profile on disk when it ended.
            onContinuePressed: route.leave()
        }
    }

    // The round starts a second after the route's first frame.
    Connections {
        id: firstFrame
        target: route.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false;
            routeState.start();
        }
    }
}
