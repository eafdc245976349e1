import QtQuick
import Morvane

// How far along something is: a blue part for the done fraction and a dark
// part for the rest, with a label centred over both. The label is `text`, or
// child views.
Item {
    id: root

    property real fraction: 0
    property string text: ""
    property color textColor: Colors.ink

    default property alias label: labelHolder.data

    // Whole-percent weights, so a third shows as 33 : 66.
    readonly property var segments: {
        const parts = []
        if (fraction > 0)
            parts.push({ weight: Math.trunc(fraction * 100), color: Colors.accent })
        if (fraction < 1)
            parts.push({ weight: Math.trunc((1 - fraction) * 100), color: Colors.ink })
        return parts
    }

    implicitHeight: 24

    UsageBar {
        anchors.fill: parent
        segments: root.segments
    }

    Item {
        id: labelHolder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height

        Text {
            visible: root.text !== ""
            text: root.text
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: root.textColor
        }
    }
}
