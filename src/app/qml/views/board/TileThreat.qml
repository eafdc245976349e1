import QtQuick
import Morvane

// What the coming turn does to this tile, by its forecast: a red wash, an
// outline round one of the player's pieces standing here (loudest round the
// king), and a badge with the hit points it loses (a skull when it dies; on
// a free tile, the damage that lands there) and the harm a sum cannot say.
Item {
    id: mark

    // 1 a free tile, 2 one of the player's pieces, 3 the king.
    property int level: 0
    property int damage: 0
    property bool dies: false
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

    // The badge keeps to the tile's top-right zone whatever it says (a
    // number, effects, a short word or a glyph), shrinking to fit rather
    // than reaching over the move labels at the top left or the hit points
    // below. Its red says damage: the number needs no icon.
    Item {
        id: zone
        objectName: "threatZone"
        readonly property rect area: BoardFit.threatZone(mark.width)
        x: area.x
        y: area.y
        width: area.width
        height: area.height
    }
    Rectangle {
        id: badge
        objectName: "threatBadge"
        readonly property real naturalWidth: Math.max(implicitHeight,
                                                      badgeRow.implicitWidth + 8 * mark.textScale)
        readonly property real fits: Math.min(1, zone.width / naturalWidth,
                                              zone.height / implicitHeight)
        implicitHeight: badgeRow.implicitHeight + 2
        width: naturalWidth
        height: implicitHeight
        // Drawn at `fits` of its size from the zone's top-right corner; the
        // king's pulses within it.
        transformOrigin: Item.TopRight
        x: zone.x + zone.width - width
        y: zone.y
        scale: fits * (mark.king ? 0.92 + 0.08 * mark.v : 1)
        radius: height / 2
        color: Colors.danger
        border.color: Colors.paper
        border.width: mark.king ? 2 : 1

        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: 2 * mark.textScale

            TextIcon {
                objectName: "threatDies"
                anchors.verticalCenter: parent.verticalCenter
                visible: mark.dies
                icon: ({ family: "FontAwesomeSolid", codePoint: 0xF54C, text: "\uF54C" })
                size: 15 * mark.textScale
                color: Colors.paper
            }
            GameText {
                objectName: "threatDamage"
                anchors.verticalCenter: parent.verticalCenter
                // A piece that dies shows the skull alone: the badge keeps
                // the room its zone has for a readable glyph.
                visible: mark.damage > 0 && !mark.dies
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
