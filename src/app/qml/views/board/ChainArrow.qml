import QtQuick
import Morvane

// One step of a move chain: an arrow on a white disc halfway between two
// tiles, turned towards the later one.
Item {
    id: arrow

    property real angle: 0
    property color color: Colors.chainArrow

    rotation: angle

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Colors.chainArrowEdge
    }
    // Inset 4 in its disc, so a white ring shows round the arrow.
    TextIcon {
        anchors.centerIn: parent
        icon: ({ family: "FontAwesomeSolid", codePoint: 0xF138, text: "\uF138" })
        size: parent.width - 8
        color: arrow.color
    }
}
