import QtQuick
import Morvane

// The board's pan-and-zoom container: drag, wheel or arrow keys to pan,
// Ctrl+wheel or pinch to zoom. Fitted, the board fills the space between the
// bars (BoardFit works out where), never smaller than `minScale`: a board
// that cannot fit at that scale stands larger than the space and scrolls.
// The view glides back to the fit whenever fit() is called, and follows the
// bars by itself until the player pans or zooms.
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

    // Zoom limits, around the fitted scale, and the scale under which the
    // content would be too small to read (0: none).
    readonly property real minZoom: 0.5
    readonly property real maxZoom: 3
    property real minScale: 0
    readonly property real lowestScale: Math.max(minZoom * fitScale, minScale)
    readonly property real highestScale: maxZoom * fitScale
    // One notch of the wheel, or one press of an arrow key, pans this far in
    // the content's units.
    property real scrollStep: 72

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
    readonly property real fitScale: BoardFit.fitScale(fittedSquare.width,
                                                       Math.max(fitWidth, fitHeight), minScale)
    // The fitted content is larger than the space for it: it scrolls.
    readonly property bool overflows: fitScale * Math.max(fitWidth, fitHeight)
                                      > fittedSquare.width + 0.5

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
        viewScale = Math.max(lowestScale, Math.min(highestScale, viewScale * ratio))
        fitted = false
    }

    // Pans by (dx, dy) of the area's units, as far as the clamp lets it; a
    // view that cannot move stays fitted.
    function scrollBy(dx, dy) {
        const x = clampX(clampX(panX, viewScale) + dx, viewScale)
        const oldX = panX
        panX = x
        const y = clampY(clampY(panY, viewScale) + dy, viewScale)
        if (Math.abs(x - clampX(oldX, viewScale)) < 0.5
                && Math.abs(y - clampY(panY, viewScale)) < 0.5) {
            panX = oldX
            return
        }
        panY = y
        fitted = false
    }

    // The content moved by (dx, dy) of its own units under the view, as the
    // board does when its centre follows the king: the view moves with it
    // at once, so what the player was looking at stays where it was.
    function follow(dx, dy) {
        if (dx === 0 && dy === 0)
            return
        glide.enabled = false
        panX += dx * viewScale
        panY += dy * viewScale
        glide.enabled = true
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
            area.viewScale = Math.max(area.lowestScale,
                                      Math.min(area.highestScale, startScale * activeScale))
        }
    }
    // The wheel scrolls as in any view too large for its window (Shift
    // turns it sideways); with Ctrl it zooms.
    WheelHandler {
        onWheel: event => {
            if (event.modifiers & Qt.ControlModifier) {
                if (event.angleDelta.y !== 0)
                    area.zoomBy(event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)
                return
            }
            let dx = event.pixelDelta.x
            let dy = event.pixelDelta.y
            if (dx === 0 && dy === 0) {
                const step = area.scrollStep * area.viewScale / 120
                dx = event.angleDelta.x * step
                dy = event.angleDelta.y * step
            }
            if ((event.modifiers & Qt.ShiftModifier) && dx === 0) {
                dx = dy
                dy = 0
            }
            area.scrollBy(dx, dy)
        }
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
