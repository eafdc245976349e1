import QtQuick
import Morvane

// A place a dragged piece may be dropped on. It asks `willAccept(piece)`
// when the piece comes over it and takes the piece only if the answer was
// yes; `acceptAction(piece)` runs on the drop.
DropArea {
    id: area

    property var willAccept: null
    property var leaveAction: null
    property var acceptAction: null

    // The dragged piece while it hovers here and was accepted, else null.
    property GamePiece hoveringPiece: null

    keys: ["piece"]

    onEntered: drag => {
        const piece = drag.source ? drag.source.piece : null
        const ok = piece !== null && typeof willAccept === "function" && willAccept(piece)
        drag.accepted = ok
        hoveringPiece = ok ? piece : null
    }
    onExited: {
        hoveringPiece = null
        if (typeof leaveAction === "function")
            leaveAction()
    }
    // Called by the drag source when the pointer is released over this area.
    function takeDrop(piece) {
        const accepted = hoveringPiece
        hoveringPiece = null
        if (accepted === null || accepted !== piece)
            return
        if (typeof leaveAction === "function")
            leaveAction()
        if (typeof acceptAction === "function")
            acceptAction(piece)
    }
}
