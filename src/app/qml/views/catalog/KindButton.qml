import QtQuick
import Morvane

// A piece kind in the catalogue: its picture on a square raised button,
// outlined while it is the kind shown in detail. Pressing it shows the kind,
// or puts it away when it is shown already.
GameSurfaceButton {
    id: button

    property PieceKind kind: null
    property CatalogModel catalog: null

    objectName: kind ? "kind_" + kind.name : ""
    selected: kind !== null && catalog !== null && catalog.selected === kind
    pressedAction: catalog && kind ? function () { catalog.toggle(kind); } : null
    square: true
    leftInset: 6
    rightInset: 6
    topInset: 6
    bottomInset: 6

    // Drawn at the button's own size: a picture scaled up from its small
    // natural size would come out blurred.
    PieceGraphic {
        width: Math.min(button.areaWidth, button.areaHeight)
        height: width
        graphic: button.kind ? button.kind.graphic : []
    }
}
