import QtQuick
import Morvane

// A tile the king may step to. Pressing it moves the king, and so does
// dropping the dragged king on it.
Item {
    id: tile

    property var pressedAction: null
    // The drop of the dragged king, as PieceDropArea takes them.
    property alias enterAction: dropArea.enterAction
    property alias willAccept: dropArea.willAccept
    property alias leaveAction: dropArea.leaveAction
    property alias acceptAction: dropArea.acceptAction

    readonly property bool hovered: controlState.hovered || dropArea.hoveringPiece !== null
    readonly property color gold: Colors.gold

    GameButtonState {
        tooltips: App.tooltip
        id: controlState
        item: tile
        enabled: typeof tile.pressedAction === "function"
        hasAction: enabled
        onActivated: tile.pressedAction()
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: tile.hovered ? 2 : 4
        radius: 4
        color: ControlMath.faded(tile.gold, 0.25)
        border.width: 2
        border.color: tile.gold
        Behavior on anchors.margins { NumberAnimation { duration: 50 } }
    }

    AnimatedTopple {
        anchors.fill: parent
        strength: tile.hovered ? 2 : 0
        duration: 100

        TextIcon {
            anchors.centerIn: parent
            icon: ({ family: "FontAwesomeSolid", codePoint: 0xF70C, text: "\uF70C" })
            size: 28
            color: tile.gold
            opacity: tile.hovered ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 50 } }
        }
    }

    PieceDropArea {
        id: dropArea
        anchors.fill: parent
        onBoard: true
    }

    ButtonInput {
        anchors.fill: parent
        buttonState: controlState
    }
}
