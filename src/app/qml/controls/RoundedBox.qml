import QtQuick
import QtQuick.Shapes

// A filled box with a border drawn inside its edge and a radius for each
// corner. Equal corners use the scene graph's own rounded rectangle, which is
// antialiased everywhere; mixed corners need a path.
Item {
    id: box

    property color color: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: 0
    property real topLeftRadius: radius
    property real topRightRadius: radius
    property real bottomLeftRadius: radius
    property real bottomRightRadius: radius

    readonly property bool uniform: topLeftRadius === topRightRadius
                                    && topLeftRadius === bottomLeftRadius
                                    && topLeftRadius === bottomRightRadius

    // An SVG outline of the box shrunk by `inset` on every side, each corner's
    // radius shrunk with it and kept to half the shorter side.
    function outline(inset) {
        const w = width - 2 * inset
        const h = height - 2 * inset
        if (w <= 0 || h <= 0)
            return ""
        const limit = Math.min(w, h) / 2
        const r = c => Math.max(0, Math.min(limit, c - inset))
        const tl = r(topLeftRadius), tr = r(topRightRadius)
        const br = r(bottomRightRadius), bl = r(bottomLeftRadius)
        const x0 = inset, y0 = inset, x1 = inset + w, y1 = inset + h
        return `M ${x0 + tl} ${y0} L ${x1 - tr} ${y0} A ${tr} ${tr} 0 0 1 ${x1} ${y0 + tr} `
             + `L ${x1} ${y1 - br} A ${br} ${br} 0 0 1 ${x1 - br} ${y1} `
             + `L ${x0 + bl} ${y1} A ${bl} ${bl} 0 0 1 ${x0} ${y1 - bl} `
             + `L ${x0} ${y0 + tl} A ${tl} ${tl} 0 0 1 ${x0 + tl} ${y0} Z`
    }

    Rectangle {
        anchors.fill: parent
        visible: box.uniform
        color: box.color
        radius: box.topLeftRadius
        border.width: box.borderWidth
        border.color: box.borderColor
        antialiasing: true
    }

    Loader {
        anchors.fill: parent
        active: !box.uniform
        sourceComponent: Shape {
            // Paths are not antialiased without multisampling.
            layer.enabled: true
            layer.samples: 4
            layer.smooth: true

            ShapePath {
                fillColor: box.color
                strokeWidth: -1
                PathSvg { path: box.outline(0) }
            }
            ShapePath {
                fillColor: "transparent"
                strokeColor: box.borderWidth > 0 ? box.borderColor : "transparent"
                strokeWidth: box.borderWidth > 0 ? box.borderWidth : -1
                PathSvg { path: box.outline(box.borderWidth / 2) }
            }
        }
    }
}
