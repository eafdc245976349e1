import QtQuick
import Morvane

// One bar split into parts side by side, each as wide as its share of the
// weights: a tint of the part's colour with its label in the full colour on
// top. The bar's ends are well rounded, the joins only slightly.
//
// `segments`: [{weight, color, text?, ...}]. A part with no weight is left out.
// A part's label is its `text`, or the `labelDelegate` view, which sees the
// part as `segment` and its place as `segmentIndex`.
Item {
    id: bar

    property var segments: []
    property Component labelDelegate: null
    property real gap: 4
    property real outerRadius: 8
    property real innerRadius: 2
    property real fillOpacity: 0.24

    readonly property var shownSegments: (segments || []).filter(s => s && s.weight > 0)
    readonly property real totalWeight: shownSegments.reduce((sum, s) => sum + s.weight, 0)
    readonly property real spreadWidth: Math.max(0, width - gap * Math.max(0, shownSegments.length - 1))

    // Left edges and widths of the shown parts, in order.
    readonly property var layout: {
        const boxes = []
        let x = 0
        for (const s of shownSegments) {
            const w = totalWeight > 0 ? spreadWidth * s.weight / totalWeight : 0
            boxes.push({ x: x, width: w })
            x += w + gap
        }
        return boxes
    }

    implicitHeight: 24

    Repeater {
        model: bar.shownSegments.length

        Item {
            id: part
            required property int index
            readonly property var segment: bar.shownSegments[index]
            readonly property bool first: index === 0
            readonly property bool last: index === bar.shownSegments.length - 1

            x: bar.layout[index] ? bar.layout[index].x : 0
            width: bar.layout[index] ? bar.layout[index].width : 0
            height: bar.height

            RoundedBox {
                anchors.fill: parent
                color: ControlMath.faded(part.segment.color, bar.fillOpacity)
                topLeftRadius: part.first ? bar.outerRadius : bar.innerRadius
                bottomLeftRadius: topLeftRadius
                topRightRadius: part.last ? bar.outerRadius : bar.innerRadius
                bottomRightRadius: topRightRadius
            }

            Loader {
                anchors.centerIn: parent
                readonly property var segment: part.segment
                readonly property int segmentIndex: part.index
                sourceComponent: bar.labelDelegate ? bar.labelDelegate
                                 : part.segment.text !== undefined ? segmentText : null
            }
        }
    }

    Component {
        id: segmentText
        Text {
            text: segment.text
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: segment.color
        }
    }
}
