import QtQuick
import Morvane

// A thin white rule across the width, with room above and below it.
Item {
    property real margin: 0
    property real topMargin: margin
    property real bottomMargin: margin

    implicitHeight: topMargin + 2 + bottomMargin

    Rectangle {
        y: parent.topMargin
        width: parent.width
        height: 2
        radius: 2
        color: Colors.paper
    }
}
