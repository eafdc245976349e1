import QtQuick
import Morvane

// The board's pan-and-zoom container: drag to pan, wheel or pinch to zoom.
// The content takes half of the area (times `factor`, over the interface
// scaling) and is scaled to fit that box, so the board keeps its share of the
// screen whatever the canvas around it holds.
Item {
    id: area

    // The visible extent over the board's size.
    property real factor: 1
    property real contentWidth: 1
    property real contentHeight: 1
    default property alias content: holder.data

    property real zoom: 1
    property real panX: 0
    property real panY: 0
    readonly property real minZoom: 0.5
    readonly property real maxZoom: 3

    readonly property real share: 0.5 * factor / App.mediaQuery.uiScaling
    readonly property real fitScale: Math.min(width * share / Math.max(1, contentWidth),
                                              height * share / Math.max(1, contentHeight))

    function zoomBy(ratio) {
        zoom = Math.max(minZoom, Math.min(maxZoom, zoom * ratio))
    }

    Item {
        id: holder
        width: area.contentWidth
        height: area.contentHeight
        x: (area.width - width) / 2 + area.panX
        y: (area.height - height) / 2 + area.panY
        scale: area.fitScale * area.zoom
    }

    DragHandler {
        id: dragger
        target: null
        property real startX: 0
        property real startY: 0
        onActiveChanged: if (active) {
            startX = area.panX
            startY = area.panY
        }
        onTranslationChanged: if (active) {
            area.panX = startX + translation.x
            area.panY = startY + translation.y
        }
        cursorShape: Qt.PointingHandCursor
    }
    PinchHandler {
        target: null
        property real startZoom: 1
        onActiveChanged: if (active) startZoom = area.zoom
        onActiveScaleChanged: if (active) {
            area.zoom = Math.max(area.minZoom, Math.min(area.maxZoom, startZoom * activeScale))
        }
    }
    WheelHandler {
        onWheel: event => area.zoomBy(event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
