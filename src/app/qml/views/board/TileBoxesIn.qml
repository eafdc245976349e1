import QtQuick
import Morvane

// A tile the piece being placed or picked could go to, where it would take
// the king's last free tile and leave nothing to place beside: a red frame
// and a lock at the bottom left, clear of the move labels, the threat badge
// and the friendly-fire warning.
Item {
    id: mark

    property real textScale: 1

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: 6
        color: ControlMath.faded(Colors.danger, 0.15)
        border.color: Colors.danger
        border.width: 3
    }

    TextIcon {
        objectName: "boxesInMark"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 6
        icon: ({ family: "FontAwesomeSolid", codePoint: 0xF023, text: "\uF023" })
        size: 16 * mark.textScale
        color: Colors.danger
        style: Text.Outline
        styleColor: Colors.paper
    }
}
