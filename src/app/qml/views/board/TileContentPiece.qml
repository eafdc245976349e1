import QtQuick
import Morvane

// A board piece in its tile: the piece view with its selection border, the
// coloured flash when it is damaged, healed or shielded, and the pop of an
// effect landing on it. It leans while gliding to another tile.
Item {
    id: tile

    property GamePiece piece: null
    property bool selected: false
    property bool focused: false
    property bool moving: false
    property var pressedAction: null
    // Called with true on pointer entry and false on exit.
    property var hoverAction: null
    // A drag takes the piece to a drop tile (the king to one of its steps);
    // else a drag on it pans the board.
    property bool draggable: false
    // The share of their length its animations play; at 0 every change shows
    // at once.
    property real animationScale: 1
    // The board's tileTextScale, for the hit points' number.
    property real textScale: 1

    readonly property bool pressed: controlState.pressed
    readonly property bool hovered: controlState.hovered
    // The piece follows the pointer in a drag.
    readonly property bool carried: input.item !== null && input.item.dragging === true

    // The last flash and the last effect that popped.
    property color flashColor: "transparent"
    property real flash: 0
    property var poppedEffect: null
    property real pop: 0

    readonly property real borderWidth: pressed ? 4 : selected ? 3 : 2
    readonly property color borderColor: selected || pressed || focused || hovered ? Colors.ink
                                                                                   : Colors.inkHidden

    GameButtonState {
        tooltips: App.tooltip
        id: controlState
        item: tile
        enabled: true
        hasAction: typeof tile.pressedAction === "function"
        onActivated: tile.pressedAction()
        onHover: hovered => { if (typeof tile.hoverAction === "function") tile.hoverAction(hovered) }
    }

    Connections {
        target: tile.piece
        function onFlashed(color) {
            tile.flashColor = color
            flashAnimation.restart()
        }
        function onEffectPopped(effect) {
            tile.poppedEffect = effect
            popAnimation.restart()
        }
    }

    NumberAnimation {
        id: flashAnimation
        target: tile
        property: "flash"
        from: 0
        to: 1
        duration: 100 * tile.animationScale
        onFinished: tile.flash = 0
    }
    NumberAnimation {
        id: popAnimation
        target: tile
        property: "pop"
        from: 0
        to: 1
        duration: 500 * tile.animationScale
        easing.type: Easing.OutCubic
        onFinished: tile.pop = 0
    }

    AnimatedTopple {
        anchors.fill: parent
        // Left behind faintly while the piece itself follows the pointer.
        opacity: tile.carried ? 0.5 : 1
        strength: tile.moving ? 2 : 0
        duration: 100 * tile.animationScale

        AnimatedEntry {
            anchors.fill: parent
            alignment: Qt.AlignTop | Qt.AlignHCenter
            distance: 32
            duration: 200 * tile.animationScale

            Item {
                anchors.fill: parent

                // The effect pop, under the piece.
                Rectangle {
                    anchors.fill: parent
                    visible: popAnimation.running && tile.poppedEffect !== null
                    color: tile.poppedEffect ? tile.poppedEffect.color : "transparent"
                    opacity: 0.25 - 0.25 * tile.pop
                }
                TextIcon {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -32 * tile.pop
                    visible: popAnimation.running && tile.poppedEffect !== null
                    icon: tile.poppedEffect ? tile.poppedEffect.icon : null
                    size: 36
                    color: tile.poppedEffect ? tile.poppedEffect.color : "transparent"
                    opacity: 0.5 - 0.5 * tile.pop
                }

                // The piece slides down into place and fades in when it arrives.
                Item {
                    id: slot
                    anchors.fill: parent
                    anchors.margins: 6
                    opacity: 0
                    transform: Translate { id: arrival }

                    PieceWidget {
                        anchors.fill: parent
                        piece: tile.piece
                        selected: tile.selected
                        pressed: tile.pressed
                        focused: tile.focused || tile.hovered
                        showRank: true
                        showEffects: true
                        textScale: tile.textScale
                        flashColor: tile.flashColor
                        flashOpacity: flashAnimation.running ? tile.flash : 0
                    }

                    Component.onCompleted: arrive.start()
                    ParallelAnimation {
                        id: arrive
                        NumberAnimation {
                            target: slot; property: "opacity"
                            from: 0; to: 1; duration: 300 * tile.animationScale
                            easing.type: Easing.InCirc
                        }
                        NumberAnimation {
                            target: arrival; property: "y"
                            from: -slot.height / 4; to: 0
                            duration: 300 * tile.animationScale; easing.type: Easing.InCirc
                        }
                    }
                }

                // The selection border, square and round over each other.
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.width: tile.borderWidth
                    border.color: tile.borderColor
                    Behavior on border.width { NumberAnimation { duration: 50 } }
                    Behavior on border.color { ColorAnimation { duration: 50 } }
                }
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    radius: tile.borderWidth * Math.PI
                    border.width: tile.borderWidth
                    border.color: tile.borderColor
                    Behavior on border.width { NumberAnimation { duration: 50 } }
                    Behavior on border.color { ColorAnimation { duration: 50 } }
                }
            }
        }
    }

    Loader {
        id: input
        objectName: "pieceInput"
        anchors.fill: parent
        sourceComponent: tile.draggable ? dragInput : tapInput
    }
    Component {
        id: tapInput
        ButtonInput {
            buttonState: controlState
        }
    }
    Component {
        id: dragInput
        // Taps and hovers reach the tile's state as the plain input's do.
        PieceDragSource {
            buttonState: controlState
            piece: tile.piece
        }
    }
}
