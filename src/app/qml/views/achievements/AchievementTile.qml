import QtQuick
import Morvane

// One achievement on the achievements screen: its graphic on a square
// button, blue once complete, with its badge in the corner; a new one sits
// on a light blue patch with "NEW!" under it.
Item {
    id: tile

    // What the tile shows of one row of an AchievementList.
    required property string label
    required property var icon
    required property color color
    required property bool isNew
    required property bool selected
    property var pressedAction: null

    readonly property alias button: button
    readonly property real size: App.env.isDesktop ? 80 : 96
    readonly property real padding: 6

    implicitWidth: size + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding

    Rectangle {
        objectName: "newPatch"
        anchors.fill: parent
        visible: tile.isNew
        radius: 8
        color: Colors.accentWash
    }

    Column {
        id: column
        x: tile.padding
        y: tile.padding
        spacing: 4

        Item {
            width: tile.size
            height: tile.size

            GameSurfaceButton {
                id: button
                objectName: "tileButton"
                anchors.fill: parent
                square: true
                selected: tile.selected
                foregroundColor: tile.color
                icon: tile.icon || null
                pressedAction: tile.pressedAction
            }

            // Over the button rather than in it, so it is not scaled with
            // the graphic.
            Rectangle {
                objectName: "badge"
                visible: tile.label !== ""
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 6
                width: badgeText.implicitWidth + 8
                height: badgeText.implicitHeight
                radius: 4
                color: Colors.veilMedium

                GameText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: tile.label
                    font.pixelSize: 13
                    font.weight: 900
                }
            }
        }

        // Room for the mark on every tile, so a line of tiles stays level.
        Item {
            width: tile.size
            height: newMark.implicitHeight

            GameText {
                id: newMark
                objectName: "newMark"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: tile.isNew
                text: "NEW!"
                color: Colors.accent
                font.pixelSize: 14
                font.weight: 800
            }
        }
    }
}
