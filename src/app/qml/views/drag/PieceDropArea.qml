import QtQuick
import Morvane

// A place a dragged piece may be dropped on. When a piece comes over it,
// `enterAction(piece)` runs (a preview), then it asks `willAccept(piece)`, a
// question that changes nothing, and takes the piece only if the answer was
// yes; `acceptAction(piece, at)` runs on the drop, and a drop it did not take
// goes to `refuseAction(piece, at)`, which says why (`at`: where the pointer
// was released, in window coordinates). The drag source finds it under the
// pointer (see DragDropProvider) and tells it when the piece comes, goes and
// is dropped.
Item {
    id: area

    property var enterAction: null
    property var willAccept: null
    property var leaveAction: null
    property var acceptAction: null
    property var refuseAction: null

    // Found only where no other place is (a board-wide place that explains
    // the drops no tile took); read once, when the place is made.
    property bool underOthers: false
    // One of the board's tiles: the bars' places over it come first.
    property bool onBoard: false

    // The dragged piece while it hovers here and was accepted, else null.
    property GamePiece hoveringPiece: null

    function dragEnter(piece) {
        if (piece !== null && typeof enterAction === "function")
            enterAction(piece)
        const ok = piece !== null && typeof willAccept === "function" && willAccept(piece)
        hoveringPiece = ok ? piece : null
    }
    function dragLeave() {
        hoveringPiece = null
        if (typeof leaveAction === "function")
            leaveAction()
    }
    // The pointer was released over this place, at `at`: the piece leaves
    // it, taken or not.
    function takeDrop(piece, at) {
        const accepted = hoveringPiece
        dragLeave()
        if (accepted !== null && accepted === piece) {
            if (typeof acceptAction === "function")
                acceptAction(piece, at)
        } else if (piece !== null && typeof refuseAction === "function") {
            refuseAction(piece, at)
        }
    }

    Component.onCompleted: App.dragDrop.addDropArea(area, underOthers, onBoard)
    Component.onDestruction: App.dragDrop.removeDropArea(area)
}
