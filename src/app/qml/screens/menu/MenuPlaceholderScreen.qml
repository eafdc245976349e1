import QtQuick
import Morvane

Rectangle {
    property MenuRouteState menu
    color: "#B0B0B0"
    GameText {
        anchors.centerIn: parent
        text: menu ? menu.screen : ""
        font.pixelSize: 36
    }
}
