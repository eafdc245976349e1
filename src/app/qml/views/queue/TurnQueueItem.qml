import QtQuick
import Morvane

// One board piece in the order of action. It lights up with the focused
// piece and is framed with the selected one, which while a turn plays is the
// piece acting; pieces that never act are shown faded.
Item {
    id: item

    property GamePiece piece: null
    property bool selected: false
    property bool focused: false
    property bool isStatic: false
    property var pressedAction: null
    // Told true on pointer entry and false on exit.
    property var hoverAction: null

    readonly property alias buttonState: controlState
    readonly property bool pressed: controlState.pressed

    implicitWidth: 48
    implicitHeight: 64

    GameButtonState {
        tooltips: App.tooltip
        id: controlState
        item: item
        enabled: true
        hasAction: true
        onActivated: if (typeof item.pressedAction === "function") item.pressedAction()
        onHover: hovered => {
            if (typeof item.hoverAction === "function")
                item.hoverAction(hovered)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        antialiasing: true
        color: item.focused ? Colors.accentFocus : "transparent"
        Behavior on color { ColorAnimation { duration: 50 } }
    }

    PieceWidget {
        anchors.fill: parent
        anchors.margins: 8
        piece: item.piece
        selected: item.selected
        pressed: item.pressed
        focused: item.focused
        showRank: false
        showEffects: false
        opacity: item.isStatic ? 0.5 : 1
        Behavior on opacity { NumberAnimation { duration: 50 } }
    }

    Rectangle {
        objectName: "itemBorder"
        anchors.fill: parent
        radius: 8
        antialiasing: true
        color: "transparent"
        border.color: Colors.ink
        border.width: item.pressed ? 4 : item.selected ? 2 : 0
        Behavior on border.width { NumberAnimation { duration: 50 } }
    }

    ButtonInput {
        anchors.fill: parent
        buttonState: controlState
    }
}
