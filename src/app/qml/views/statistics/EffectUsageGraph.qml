import QtQuick
import Morvane

// The favourite effects: one bar with a part per effect kind, as wide as the
// kind's count, each labelled with the effect's icon in the effect's colour.
Item {
    id: root

    // Effect name -> count, as the statistics keep it.
    property var usage: ({})

    readonly property var segments: UsageGraph.effectSegments(usage || {}, width)

    implicitHeight: 24

    UsageBar {
        anchors.fill: parent
        segments: root.segments.map(s => Object.assign({ weight: s.count + 1 }, s))
        labelDelegate: Component {
            Item {
                implicitWidth: 16
                implicitHeight: 16

                TextIcon {
                    anchors.centerIn: parent
                    visible: !segment.rest
                    icon: segment.rest ? null : segment.icon
                    size: 16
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
