import QtQuick
import Morvane

// Friendly fire: the piece being placed or picked would harm one of the
// player's pieces. On a piece it would hit from where it stands, an outline
// and a warning; on the king, loud, with "Hits your king". On a tile it could
// be placed on, a warning in the corner (red when the king would be hit).
Item {
    id: mark

    // 1 one of the player's pieces, 2 the king; 0 none.
    property int harm: 0
    property int placementHarm: 0
    property real textScale: 1

    readonly property bool king: harm === 2
    readonly property real v: king || placementHarm === 2 ? App.animation.easedValue : 0
    readonly property var warningIcon: ({ family: "FontAwesomeSolid", codePoint: 0xF071 })

    Rectangle {
        anchors.fill: parent
        anchors.margins: mark.king ? -2 : 1
        radius: 6
        visible: mark.harm > 0
        color: "transparent"
        border.color: mark.king ? Colors.danger : Colors.pawns
        border.width: mark.king ? 4 + 2 * mark.v : 3
    }

    // The warnings keep to the zone under the threat badge, clear of the
    // move labels and the hit points.
    Item {
        id: zone
        readonly property rect area: BoardFit.warningZone(mark.width)
        x: area.x
        y: area.y
        width: area.width
        height: area.height
    }

    // A hit.
    TextIcon {
        objectName: "friendlyFireMark"
        visible: mark.harm === 1
        anchors.centerIn: zone
        icon: mark.warningIcon
        size: Math.min(16 * mark.textScale, 0.85 * zone.height)
        color: Colors.pawns
        style: Text.Outline
        styleColor: Colors.paper
    }

    // The king: a label over the tile above, clear of that tile's hit
    // points.
    Rectangle {
        objectName: "hitsYourKing"
        visible: mark.king
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        anchors.bottomMargin: mark.height - BoardFit.hpZone(mark.height).y
        width: kingRow.implicitWidth + 12 * mark.textScale
        height: kingRow.implicitHeight + 6 * mark.textScale
        radius: 6
        color: Colors.danger
        border.color: Colors.paper
        border.width: 2
        scale: 1 + 0.06 * mark.v

        Row {
            id: kingRow
            anchors.centerIn: parent
            spacing: 4 * mark.textScale
            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: mark.warningIcon
                size: 14 * mark.textScale
                color: Colors.paper
            }
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Hits your king"
                color: Colors.paper
                font.pixelSize: 15 * mark.textScale
                font.weight: 800
            }
        }
    }

    // A tile to place on: what it would hit from here.
    TextIcon {
        objectName: "placementWarning"
        visible: mark.placementHarm > 0
        anchors.centerIn: zone
        icon: mark.warningIcon
        size: Math.min((mark.placementHarm === 2 ? 20 : 16) * mark.textScale, 0.85 * zone.height)
        color: mark.placementHarm === 2 ? Colors.danger : Colors.pawns
        style: Text.Outline
        styleColor: Colors.paper
        scale: 1 + 0.15 * mark.v
    }
}
