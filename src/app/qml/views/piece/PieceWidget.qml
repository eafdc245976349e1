import QtQuick
import Morvane

// A piece as the board, the shop, the inventory, the queue and a drag show
// it: the kind's picture leaning with the pointer, the rank badge, the effects
// standing on it and its hit points. Without a piece it shows the kind alone,
// at full health.
Item {
    id: root

    // A GamePiece, or null.
    property QtObject piece: null
    property PieceKind kind: piece ? piece.kind : null
    property bool selected: false
    property bool pressed: false
    property bool focused: false
    property bool showRank: true
    property bool showEffects: true
    // A momentary tint of the picture alone (damage, heal, shield): drawn as
    // a copy of the glyphs in this colour at this opacity.
    property color flashColor: "transparent"
    property real flashOpacity: 0
    // Multiplies the hit points' number on a board drawn small.
    property real textScale: 1

    readonly property int hp: piece ? piece.hp : (kind ? kind.maxHp : 0)
    readonly property int maxHp: piece ? piece.maxHp : (kind ? kind.maxHp : 0)
    readonly property int shield: piece ? piece.shield : 0
    readonly property int xp: piece ? piece.xp : 0
    // A pressed piece leans back and shrinks, a hovered one leans forward and grows.
    readonly property real toppleStrength: pressed ? -1 : focused && !selected ? 1 : 0

    implicitWidth: 64
    implicitHeight: 64

    AnimatedTopple {
        id: topple
        objectName: "pieceTopple"
        anchors.fill: parent
        anchors.topMargin: root.showRank ? 12 : 4
        anchors.bottomMargin: 12
        strength: root.toppleStrength
        duration: root.pressed ? 25 : 100

        PieceGraphic {
            anchors.fill: parent
            graphic: root.kind ? root.kind.graphic : []
        }
        Loader {
            anchors.fill: parent
            active: root.flashOpacity > 0
            sourceComponent: PieceGraphic {
                graphic: root.kind ? root.kind.graphic : []
                color: root.flashColor
                opacity: root.flashOpacity
            }
        }
    }

    Loader {
        objectName: "pieceRank"
        active: root.showRank && root.kind !== null && root.kind.isPlayer
        sourceComponent: PieceRank {
            kind: root.kind
            xp: root.xp
        }
    }

    Loader {
        objectName: "pieceEffects"
        anchors.right: parent.right
        active: root.showEffects && root.piece !== null
        sourceComponent: PieceActiveEffects {
            effects: root.piece ? root.piece.effects : null
        }
    }

    PieceHpBar {
        objectName: "pieceHpBar"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width)
        textScale: root.textScale
        hp: root.hp
        maxHp: root.maxHp
        shield: root.shield
    }
}
