import QtQuick
import Morvane

// The favourite pieces: one bar with a part per piece kind, as wide as the
// kind's count, each labelled with the kind's picture in blue.
Item {
    id: root

    // Kind name -> count, as the statistics keep it.
    property var usage: ({})

    readonly property var segments: UsageGraph.pieceSegments(usage || {}, width)

    implicitHeight: 24

    UsageBar {
        anchors.fill: parent
        // A count of one still gets a part that is more than a gap wide.
        segments: root.segments.map(s => Object.assign({ weight: s.count + 1 }, s))
        labelDelegate: Component {
            Item {
                implicitWidth: 16
                implicitHeight: 16

                PieceGraphic {
                    anchors.fill: parent
                    visible: !segment.rest
                    graphic: segment.rest ? [] : segment.graphic
                    color: segment.color
                }
                UsageRestLabel {
                    anchors.centerIn: parent
                    visible: segment.rest
                    color: segment.color
                }
            }
        }
    }
}
