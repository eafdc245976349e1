import QtQuick
import Morvane

// The light grey panel everything sits on. Its child sets the size through
// its implicit size; anchor the child to the surface (anchors.fill: parent)
// to have it follow a size the layout gives.
Item {
    id: surface

    property real inset: 16
    default property alias content: body.data

    readonly property Item child: body.children.length > 0 ? body.children[0] : null

    implicitWidth: (child ? child.implicitWidth : 0) + 2 * inset
    implicitHeight: (child ? child.implicitHeight : 0) + 2 * inset

    BoxShadow {
        anchors.fill: parent
        blur: 40
        spread: 20
        radius: 8
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Colors.panel
        antialiasing: true
    }

    // Clipped to the panel's box; the corners' rounding is left to the inset.
    Item {
        anchors.fill: parent
        clip: true

        Item {
            id: body
            anchors.fill: parent
            anchors.margins: surface.inset
        }
    }

    // Over the content, so nothing hides the edge.
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: Colors.paper
        antialiasing: true
    }
}
