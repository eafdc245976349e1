import QtQuick
import Morvane

// The board's pan-and-zoom container: drag to pan, wheel or pinch to zoom.
// Fitted, the board fills the space between the bars (BoardFit works out
// where); the view glides back to that whenever fit() is called, and follows
// the bars by itself until the player pans or zooms.
Item {
    id: area

    property real contentWidth: 1
    property real contentHeight: 1
    // The part of the content a fitted view shows, centred on the content.
    property real fitWidth: contentWidth
    property real fitHeight: contentHeight
    default property alias content: holder.data

    // The part of the area no bar covers, in the area's own units. The board
    // stays inside it: within it while it fits, else covering it, so no pan
    // or growth ever puts the board under the bars.
    property real clearTop: 0
    property real clearBottom: height
    property real clearLeft: 0
    property real clearRight: width
    // Panels hanging into the clear space from its top, as rectangles in the
    // area's units ([] for none): only one the board would stand under counts.
    property var columns: []

    // Zoom limits, around the fitted scale.
    readonly property real minZoom: 0.5
    readonly property real maxZoom: 3

    // What the view shows: the content's scale and where its centre stands,
    // as an offset from the area's centre.
    property real viewScale: 1
    property real panX: 0
    property real panY: 0
    // Until the player pans or zooms, the view keeps itself fitted as the
    // bars settle and the window changes.
    property bool fitted: true
    // How long the view glides when it changes by itself.
    readonly property int glideMs: 300

    readonly property rect fittedSquare: BoardFit.fittedSquare(clearRect, columns)
    readonly property real fitScale: fittedSquare.width / Math.max(1, Math.max(fitWidth, fitHeight))

    // Brings back the fitted view, gliding there unless `instantly`. Once
    // the bindings that called it have all settled: the board's new size and
    // the bars' new edges may reach it one after the other.
    property bool _fitInstantly: false
    function fit(instantly) {
        _fitInstantly = _fitInstantly || instantly === true
        Qt.callLater(_fitNow)
    }
    function _fitNow() {
        const instantly = _fitInstantly
        _fitInstantly = false
        if (width <= 0 || height <= 0)
            return
        glide.enabled = !instantly
        viewScale = fitScale
        panX = fittedSquare.x + fittedSquare.width / 2 - width / 2
        panY = fittedSquare.y + fittedSquare.height / 2 - height / 2
        fitted = true
        glide.enabled = true
    }

    // The top of the clear space over the board as it stands now: a column
    // counts only where it hangs over the board.
    function topOver(left, right) {
        return BoardFit.topOver(clearTop, columns, left, right)
    }

    // The pan that keeps the fitted part, `extent` long, inside [low, high]
    // on an axis whose centre is `middle`.
    function clampAxis(pan, extent, middle, low, high) {
        const a = low + extent / 2 - middle
        const b = high - extent / 2 - middle
        return Math.max(Math.min(a, b), Math.min(Math.max(a, b), pan))
    }
    function clampX(pan, scale) {
        return clampAxis(pan, fitWidth * scale, width / 2, clearLeft, clearRight)
    }
    function clampY(pan, scale) {
        const half = fitWidth * scale / 2
        const middleX = width / 2 + clampX(panX, scale)
        return clampAxis(pan, fitHeight * scale, height / 2, topOver(middleX - half, middleX + half),
                         clearBottom)
    }

    function zoomBy(ratio) {
        viewScale = Math.max(minZoom * fitScale, Math.min(maxZoom * fitScale, viewScale * ratio))
        fitted = false
    }

    // A window of another shape fits at once; bars that settle or grow are
    // followed smoothly. A detail panel coming and going is not followed:
    // the board would breathe with every choice of a piece.
    readonly property rect clearRect: Qt.rect(clearLeft, clearTop, clearRight - clearLeft,
                                              clearBottom - clearTop)
    onWidthChanged: if (fitted) fit(true)
    onHeightChanged: if (fitted) fit(true)
    onClearRectChanged: if (fitted) fit()
    Component.onCompleted: fit(true)

    // Clamped as drawn, so a board that grows or a zoom keeps it clear of
    // the bars too. Positions glide unless the pointer moves the board.
    QtObject {
        id: glide
        property bool enabled: true
        readonly property bool on: enabled && !dragger.active && !pincher.active
    }
    property real shownScale: viewScale
    property real shownCenterX: width / 2 + clampX(panX, viewScale)
    property real shownCenterY: height / 2 + clampY(panY, viewScale)
    Behavior on shownScale {
        enabled: glide.on
        NumberAnimation { duration: area.glideMs; easing.type: Easing.OutCubic }
    }
    Behavior on shownCenterX {
        enabled: glide.on
        NumberAnimation { duration: area.glideMs; easing.type: Easing.OutCubic }
    }
    Behavior on shownCenterY {
        enabled: glide.on
        NumberAnimation { duration: area.glideMs; easing.type: Easing.OutCubic }
    }

    Item {
        id: holder
        objectName: "panHolder"
        width: area.contentWidth
        height: area.contentHeight
        // Scaled about its centre, which stands where the view puts it: a
        // canvas that widens for a preview stays where it was.
        x: area.shownCenterX - width / 2
        y: area.shownCenterY - height / 2
        scale: area.shownScale
    }

    DragHandler {
        id: dragger
        target: null
        property real startX: 0
        property real startY: 0
        onActiveChanged: if (active) {
            startX = area.clampX(area.panX, area.viewScale)
            startY = area.clampY(area.panY, area.viewScale)
            area.fitted = false
        }
        // In the area's own units, whatever the canvas's scale on the
        // window; kept clamped, so going back the same way comes back to the
        // same place.
        onCentroidChanged: if (active) {
            const moved = Qt.point(centroid.position.x - centroid.pressPosition.x,
                                   centroid.position.y - centroid.pressPosition.y)
            area.panX = area.clampX(startX + moved.x, area.viewScale)
            area.panY = area.clampY(startY + moved.y, area.viewScale)
        }
        cursorShape: Qt.PointingHandCursor
    }
    PinchHandler {
        id: pincher
        target: null
        property real startScale: 1
        onActiveChanged: if (active) {
            startScale = area.viewScale
            area.fitted = false
        }
        onActiveScaleChanged: if (active) {
            area.viewScale = Math.max(area.minZoom * area.fitScale,
                                      Math.min(area.maxZoom * area.fitScale, startScale * activeScale))
        }
    }
    WheelHandler {
        onWheel: event => area.zoomBy(event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
