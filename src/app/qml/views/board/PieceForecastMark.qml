import QtQuick
import Morvane

// The coming turn's forecast on a piece while the turn is planned: on the
// king, what it is left with (its hit points, or a skull); on a piece whose
// blows would harm the king, its place in the order they land. Both in the
// tile's top-right zone, where threat badges stand on the player's pieces
// only (the king's badge, while the threats are shown, says the same).
Item {
    id: mark

    property bool king: false
    property int hp: 0
    property bool dies: false
    property int order: 0
    property real textScale: 1

    readonly property var skull: ({ family: "FontAwesomeSolid", codePoint: 0xF54C, text: "\uF54C" })

    Item {
        id: zone
        readonly property rect area: BoardFit.threatZone(mark.width)
        x: area.x
        y: area.y
        width: area.width
        height: area.height
    }

    Rectangle {
        objectName: mark.king ? "kingForecast" : "kingHarmOrder"
        visible: mark.king || mark.order > 0
        anchors.centerIn: zone
        width: Math.max(height, content.implicitWidth + 8 * mark.textScale)
        height: content.implicitHeight + 4
        radius: height / 2
        color: mark.king && !mark.dies ? Colors.accent : Colors.danger
        border.color: Colors.paper
        border.width: mark.king ? 2 : 1

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 2 * mark.textScale
            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: mark.king && mark.dies
                icon: mark.skull
                size: 14 * mark.textScale
                color: Colors.paper
            }
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                visible: !(mark.king && mark.dies)
                text: mark.king ? "\u2665" + mark.hp : mark.order
                color: Colors.paper
                font.pixelSize: 15 * mark.textScale
                font.weight: 800
            }
        }
    }
}
