import QtQuick
import QtQuick.Window
import Morvane

// The game's one window: black letterbox around a canvas of fixed logical size,
// scaled uniformly to fit and centred. Everything is drawn on the canvas.
Window {
    id: window

    // Opens at the 2:1 shape the window is locked to until the options apply.
    width: 1280
    height: 640
    visible: false
    title: "Morvane"
    color: Colors.letterbox

    onWidthChanged: App.mediaQuery.setWindowSize(Qt.size(width, height))
    onHeightChanged: App.mediaQuery.setWindowSize(Qt.size(width, height))
    Component.onCompleted: App.mediaQuery.setWindowSize(Qt.size(width, height))

    Item {
        id: canvas
        objectName: "canvas"

        x: App.mediaQuery.viewportOffset.x
        y: App.mediaQuery.viewportOffset.y
        width: App.mediaQuery.renderSize.width
        height: App.mediaQuery.renderSize.height
        scale: App.mediaQuery.viewportScaling
        transformOrigin: Item.TopLeft
        clip: true

        MenuRoute {
            id: menuRoute
            objectName: "menuRoute"
            anchors.fill: parent
        }

        RootOverlay {
            anchors.fill: parent
            writeErrorShownInPlace: menuRoute.state.screen === Pages.options
        }
    }

    // Esc is the desktop's back action.
    Shortcut {
        sequences: ["Esc", StandardKey.Back]
        onActivated: menuRoute.back()
    }
}
