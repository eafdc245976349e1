import QtQuick
import Morvane

// The topmost layer of the canvas, above every route: the saving indicator,
// then the tooltip, then the dragged piece.
Item {
    id: overlay

    // Saving indicator.
    GameText {
        objectName: "savingIndicator"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        visible: App.playerSave.initialized && App.playerSave.hasProfile && App.playerSave.isSaving
        text: "Saving..."
    }

    // Tooltip, placed beside the control it belongs to, towards the canvas centre.
    Item {
        id: tooltipLayer
        objectName: "tooltipLayer"

        readonly property rect anchorRect: App.mediaQuery.anchorToCanvas(App.tooltip.anchor)
        readonly property bool above: anchorRect.y + anchorRect.height / 2 < overlay.height / 2
        readonly property bool leftSide: anchorRect.x + anchorRect.width / 2 < overlay.width / 2

        visible: App.tooltip.showing
        width: App.env.isDesktop ? 350 : 250
        height: tooltipLoader.height
        x: leftSide ? anchorRect.x + anchorRect.width + 8 : anchorRect.x - 8 - width
        y: above ? anchorRect.y : anchorRect.y + anchorRect.height - height

        Loader {
            id: tooltipLoader
            width: parent.width
            active: App.tooltip.showing
            sourceComponent: App.tooltip.content
        }
    }
}
