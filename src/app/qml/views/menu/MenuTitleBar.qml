import QtQuick
import Morvane

// A menu screen's heading, with the way back to the main menu before it.
Row {
    id: root

    property string title: ""
    property MenuRouteState menu: null

    spacing: 16

    GameIconButton {
        objectName: "backButton"
        anchors.verticalCenter: parent.verticalCenter
        icon: ({ family: "FontAwesomeSolid", codePoint: 0xF0A8, text: "\uF0A8" })
        pressedAction: root.menu ? function () { root.menu.setScreen(Pages.menu); } : null
    }

    GameText {
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        font.pixelSize: 36
        font.weight: 800
    }
}
