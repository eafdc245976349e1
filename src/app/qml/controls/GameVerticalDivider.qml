import QtQuick
import Morvane

// A thin white rule down the height.
Rectangle {
    implicitWidth: 2
    radius: 2
    color: Colors.paper
}
