import QtQuick
import Morvane

// The pointer side of a shop or inventory slot: hover, tap and drag of its
// piece, fed into the slot's GameButtonState (sounds, the pressed flash).
//
// A drag carries the piece to the drop places (PieceDropArea) under the
// pointer, looked up at every move and whenever places come or go, so the
// drop lands where the pointer is released however fast it got there; the
// piece itself is drawn under the pointer by the root overlay, from the drag
// store's position feed. Dropped or not, the end of a drag clears the store
// and the selection.
MouseArea {
    id: area

    required property GameButtonState buttonState
    // The slot's piece, or null.
    property GamePiece piece: null
    // Called with the piece (or null) to select or deselect it.
    property var selectAction: null
    // The piece is the selected one: a drag keeps it selected rather than
    // toggling it off.
    property bool selected: false
    // Called with the piece on entry and null on exit.
    property var hoverAction: null

    readonly property bool dragging: _carried !== null
    // The piece a running drag carries; a slot emptied mid-drag keeps it.
    property GamePiece _carried: null
    // The drop place under the pointer, told of the piece.
    property Item _target: null
    property point _pressPoint: Qt.point(0, 0)
    property point _pointer: Qt.point(0, 0)
    // The press turned into a drag: its release is no tap.
    property bool _dragged: false
    // How far the pointer goes, held, before a press becomes a drag.
    property real threshold: 8
    // Hover is reported but presses go through: a piece that can be looked
    // at but not taken (one the player cannot pay for).
    property bool hoverOnly: false

    hoverEnabled: App.env.isDesktop
    acceptedButtons: hoverOnly ? Qt.NoButton : Qt.LeftButton
    preventStealing: true
    cursorShape: hoverOnly ? Qt.ArrowCursor : Qt.PointingHandCursor

    function select(value) {
        if (typeof selectAction === "function")
            selectAction(value)
    }
    function hover(value) {
        if (typeof hoverAction === "function")
            hoverAction(value)
    }

    function _follow(x, y) {
        _pointer = Qt.point(x, y)
        if (!dragging)
            return
        App.dragDrop.updateDraggedObject(area.mapToItem(null, x, y))
        _retarget()
    }
    function _retarget() {
        if (!dragging)
            return
        const next = App.dragDrop.dropAreaAt(area.mapToItem(null, _pointer.x, _pointer.y))
        if (next === _target)
            return
        const left = _target
        _target = next
        if (left)
            left.dragLeave()
        if (next)
            next.dragEnter(_carried)
    }
    function _beginDrag() {
        // Read before the drag starts: a dragged piece is not drawn selected.
        const wasSelected = area.selected
        _dragged = true
        _carried = area.piece
        App.dragDrop.setDraggedObject(_carried, area.mapToItem(null, 0, 0))
        if (!wasSelected)
            select(_carried)
        _retarget()
    }
    function _endDrag() {
        if (!dragging)
            return
        const left = _target
        _target = null
        _carried = null
        if (left)
            left.dragLeave()
        App.dragDrop.clearDraggedObject()
        select(null)
    }
    function _drop(x, y) {
        _follow(x, y)
        // Taken before the drag ends: the drop places go with the drag. The
        // place is left by the drop itself.
        const target = _target
        if (target) {
            _target = null
            target.takeDrop(_carried, area.mapToItem(null, x, y))
        }
        _endDrag()
    }

    // Places made or gone under a pointer that stands still.
    Connections {
        target: App.dragDrop
        enabled: area.dragging
        function onDropAreasChanged() {
            Qt.callLater(area._retarget)
        }
    }

    onPressed: mouse => {
        _dragged = false
        _pressPoint = Qt.point(mouse.x, mouse.y)
        _pointer = _pressPoint
        buttonState.onTapDown()
    }
    onPositionChanged: mouse => {
        if (!pressed)
            return
        if (!dragging && !_dragged && area.piece) {
            const dx = mouse.x - _pressPoint.x, dy = mouse.y - _pressPoint.y
            if (Math.max(Math.abs(dx), Math.abs(dy)) >= area.threshold) {
                _pointer = Qt.point(mouse.x, mouse.y)
                _beginDrag()
            }
        }
        _follow(mouse.x, mouse.y)
    }
    onReleased: mouse => {
        buttonState.onTapUp()
        if (dragging)
            _drop(mouse.x, mouse.y)
    }
    onClicked: {
        if (_dragged)
            return
        buttonState.onTap()
        select(piece)
    }
    onCanceled: {
        buttonState.setPressed(false)
        _endDrag()
    }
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
    onEnabledChanged: if (!enabled && buttonState.hovered) {
        buttonState.setHovered(false)
        hover(null)
    }
    Component.onDestruction: {
        if (buttonState.hovered)
            buttonState.setHovered(false)
        // Gone mid-drag (the round ended): the drag ends with it.
        if (dragging)
            App.dragDrop.clearDraggedObject()
    }
}
