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

    // The part of the area no bar covers, in the area's own units. The board
    // stays inside it: within it while it fits, else covering it, so no pan
    // or growth ever puts the board under the bars.
    property real clearTop: 0
    property real clearBottom: height
    property real clearLeft: 0
    property real clearRight: width

    readonly property real share: 0.5 * factor / App.mediaQuery.uiScaling
    readonly property real fitScale: Math.min(width * share / Math.max(1, contentWidth),
                                              height * share / Math.max(1, contentHeight))
    readonly property real shownScale: fitScale * zoom

    // The pan that keeps the content, `extent` long, inside [low, high] on
    // an axis whose centre is `middle`.
    function clampAxis(pan, extent, middle, low, high) {
        const a = low + extent / 2 - middle
        const b = high - extent / 2 - middle
        return Math.max(Math.min(a, b), Math.min(Math.max(a, b), pan))
    }
    function clampX(pan) {
        return clampAxis(pan, contentWidth * shownScale, width / 2, clearLeft, clearRight)
    }
    function clampY(pan) {
        return clampAxis(pan, contentHeight * shownScale, height / 2, clearTop, clearBottom)
    }

    function zoomBy(ratio) {
        zoom = Math.max(minZoom, Math.min(maxZoom, zoom * ratio))
    }

    Item {
        id: holder
        objectName: "panHolder"
        width: area.contentWidth
        height: area.contentHeight
        // Clamped as drawn, so a board that grows or a zoom keeps it clear
        // of the bars too.
        x: (area.width - width) / 2 + area.clampX(area.panX)
        y: (area.height - height) / 2 + area.clampY(area.panY)
        scale: area.shownScale
    }

    DragHandler {
        id: dragger
        target: null
        property real startX: 0
        property real startY: 0
        onActiveChanged: if (active) {
            startX = area.clampX(area.panX)
            startY = area.clampY(area.panY)
        }
        // In the area's own units, whatever the canvas's scale on the
        // window; kept clamped, so going back the same way comes back to the
        // same place.
        onCentroidChanged: if (active) {
            const moved = Qt.point(centroid.position.x - centroid.pressPosition.x,
                                   centroid.position.y - centroid.pressPosition.y)
            area.panX = area.clampX(startX + moved.x)
            area.panY = area.clampY(startY + moved.y)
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
