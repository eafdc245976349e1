import QtQuick
import Morvane

// What the enemies would do to this tile next turn: a red wash, an outline
// round one of the player's pieces standing here (loudest round the king),
// and a badge with the summed damage and the harm a sum cannot say.
Item {
    id: mark

    // 1 a free tile, 2 one of the player's pieces, 3 the king.
    property int level: 0
    property int damage: 0
    // [{icon, strength}]
    property var effects: []
    // Multiplies the badge's text, so it stays readable on a large board.
    property real textScale: 1

    readonly property bool king: level === 3
    readonly property real v: king ? App.animation.easedValue : 0

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 4
        color: Colors.danger
        opacity: mark.level === 1 ? 0.14 : 0.22
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: mark.king ? 0 : 2
        radius: 6
        visible: mark.level >= 2
        color: "transparent"
        border.color: Colors.danger
        border.width: mark.king ? 4 + 2 * mark.v : 3
    }

    // The badge stands in the middle of a free tile; on a piece it straddles
    // the tile's top edge, between the rank badge and the effect icons. Its
    // red says damage: the number needs no icon, and stays narrow enough
    // for a neighbour's badge on a large board.
    Rectangle {
        objectName: "threatBadge"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: mark.level === 1 ? parent.height / 2 : mark.king ? 2 : 8
        width: Math.max(height, badgeRow.implicitWidth + 8 * mark.textScale)
        height: badgeRow.implicitHeight + 2
        radius: height / 2
        color: Colors.danger
        border.color: Colors.paper
        border.width: mark.king ? 2 : 1
        scale: mark.king ? 1.15 + 0.1 * mark.v : 1

        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: 2 * mark.textScale

            GameText {
                objectName: "threatDamage"
                anchors.verticalCenter: parent.verticalCenter
                visible: mark.damage > 0
                text: mark.damage
                color: Colors.paper
                font.pixelSize: 20 * mark.textScale
                font.weight: 800
                lineHeight: 0.9
            }
            Repeater {
                model: mark.effects
                Row {
                    required property var modelData
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    TextIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: modelData.icon
                        size: 16 * mark.textScale
                        color: Colors.paper
                    }
                    GameText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.strength
                        color: Colors.paper
                        font.pixelSize: 20 * mark.textScale
                        font.weight: 800
                    }
                }
            }
        }
    }
}
