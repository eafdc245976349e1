import QtQuick
import Morvane

// The pointer side of a shop or inventory slot: hover, tap and drag of its
// piece, fed into the slot's GameButtonState (sounds, the pressed flash).
//
// A drag moves an invisible proxy that carries the piece to the drop areas;
// the piece itself is drawn under the pointer by the root overlay, from the
// drag store's position feed. Dropped or not, the end of a drag clears the
// store and the selection.
MouseArea {
    id: area

    required property GameButtonState buttonState
    // The slot's piece, or null.
    property GamePiece piece: null
    // Called with the piece (or null) to select or deselect it.
    property var selectAction: null
    // Called with the piece on entry and null on exit.
    property var hoverAction: null

    readonly property bool dragging: drag.active

    hoverEnabled: App.env.isDesktop
    cursorShape: Qt.PointingHandCursor
    drag.target: piece ? proxy : null
    drag.threshold: 8

    function select(value) {
        if (typeof selectAction === "function")
            selectAction(value)
    }
    function hover(value) {
        if (typeof hoverAction === "function")
            hoverAction(value)
    }

    onPressed: mouse => {
        proxy.x = mouse.x
        proxy.y = mouse.y
        buttonState.onTapDown()
    }
    onReleased: {
        buttonState.onTapUp()
        // The drop area that last accepted the piece, if the pointer is still
        // over it.
        const target = proxy.Drag.target
        if (drag.active && target && typeof target.takeDrop === "function")
            target.takeDrop(area.piece)
    }
    onClicked: {
        buttonState.onTap()
        select(piece)
    }
    onCanceled: buttonState.setPressed(false)
    onEntered: {
        if (!App.env.isDesktop)
            return
        buttonState.setHovered(true)
        hover(piece)
    }
    onExited: {
        if (!buttonState.hovered)
            return
        buttonState.setHovered(false)
        hover(null)
    }
    onPositionChanged: mouse => {
        if (drag.active)
            App.dragDrop.updateDraggedObject(area.mapToItem(null, mouse.x, mouse.y))
    }
    onEnabledChanged: if (!enabled && buttonState.hovered) {
        buttonState.setHovered(false)
        hover(null)
    }
    Component.onDestruction: {
        if (buttonState.hovered)
            buttonState.setHovered(false)
        // Gone mid-drag (the round ended): the drag ends with it.
        if (drag.active)
            App.dragDrop.clearDraggedObject()
    }

    drag.onActiveChanged: {
        if (drag.active) {
            App.dragDrop.setDraggedObject(area.piece, area.mapToItem(null, 0, 0))
            select(area.piece)
        } else {
            App.dragDrop.clearDraggedObject()
            select(null)
        }
    }

    Item {
        id: proxy
        objectName: "dragProxy"
        width: 1
        height: 1
        // What the drop areas read.
        readonly property GamePiece piece: area.piece

        Drag.active: area.drag.active
        Drag.keys: ["piece"]
        Drag.dragType: Drag.Internal
    }
}
