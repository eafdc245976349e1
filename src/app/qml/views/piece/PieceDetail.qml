import QtQuick
import Morvane

// Everything about a piece kind, or about one piece of it: picture, name,
// hit points and rank; the effects standing on the piece; the description
// (the catalogue and the cards of pieces on offer or in hand show it, the
// panel of a board piece does not), with the move pattern beside it on a
// card; the traits; and what the kind costs or brings, what it promotes to
// and which effects its moves apply.
Item {
    id: root

    property PieceKind kind: null
    // A GamePiece, or null for the kind alone.
    property QtObject piece: null
    property bool showDescription: true
    // The move pattern beside the description (a full card).
    property bool showPattern: false

    readonly property bool isPlayer: kind !== null && kind.isPlayer
    readonly property bool isEnemy: kind !== null && kind.isEnemy
    readonly property int hp: piece ? piece.hp : (kind ? kind.maxHp : 0)
    readonly property int maxHp: piece ? piece.maxHp : (kind ? kind.maxHp : 0)
    readonly property int shield: piece ? piece.shield : 0
    readonly property bool hasEffects: piece !== null && piece.effects && piece.effects.count > 0
    readonly property bool hasTraits: kind !== null && kind.traits.length > 0
    readonly property bool hasQuote: kind !== null && kind.quote !== ""

    implicitWidth: 400
    implicitHeight: body.implicitHeight

    Column {
        id: body
        width: root.width

        // 1. Picture, name and hit points; the rank on the right.
        Item {
            width: root.width
            height: Math.max(identity.implicitHeight, rankBlock.visible ? rankBlock.implicitHeight : 0)

            Column {
                id: identity
                spacing: 8

                Row {
                    spacing: 16

                    PieceGraphic {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 48
                        height: 48
                        graphic: root.kind ? root.kind.graphic : []
                    }
                    GameText {
                        objectName: "detailName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.kind ? root.kind.name : ""
                        color: root.isPlayer ? Colors.ink : Colors.enemy
                        font.pixelSize: 24
                        font.weight: 600
                    }
                }
                Row {
                    GameText {
                        objectName: "detailHp"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.hp
                    }
                    Item { width: 4; height: 1 }
                    TextIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ({ family: "FontAwesomeSolid", codePoint: 0xF004 })
                        size: 16
                    }
                    Item { width: 8; height: 1 }
                    // The bar drawn 12 high rather than its own 8.
                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: hpBar.implicitWidth * 1.5
                        height: 12

                        PieceHpBar {
                            id: hpBar
                            objectName: "detailHpBar"
                            transformOrigin: Item.TopLeft
                            scale: 1.5
                            hp: root.hp
                            maxHp: root.maxHp
                            shield: root.shield
                        }
                    }
                }
            }

            Row {
                id: rankBlock
                objectName: "detailRank"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.isPlayer
                spacing: 8

                GameText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Rank"
                    font.pixelSize: 20
                    font.weight: 600
                }
                PieceRank {
                    anchors.verticalCenter: parent.verticalCenter
                    kind: root.kind
                    showMarks: false
                }
            }
        }

        // 2. The effects standing on the piece.
        Gap { visible: root.hasEffects }
        InlineFlow {
            objectName: "detailEffects"
            width: root.width
            visible: root.hasEffects
            spacing: 8
            lineSpacing: 8

            Repeater {
                model: root.piece ? root.piece.effects : null

                // An item of its own holds the row: the chip's own `color`
                // is not the row's to set.
                Item {
                    id: effectEntry
                    required property string name
                    required property color color
                    required property var icon
                    required property int strength
                    width: effectChip.width
                    height: effectChip.height

                    EffectChip {
                        id: effectChip
                        effect: ({ name: effectEntry.name, color: effectEntry.color, icon: effectEntry.icon })
                        strength: effectEntry.strength
                        showName: false
                        fontSize: 18
                        fontWeight: 600
                    }
                }
            }
        }

        // 3. Description and quote, with the pattern on their right on a card.
        Gap { visible: root.showDescription }
        Row {
            width: root.width
            visible: root.showDescription
            spacing: patternGrid.visible ? 16 : 0

            Column {
                width: root.width - (patternGrid.visible ? patternGrid.width + parent.spacing : 0)

                GameText {
                    objectName: "detailDescription"
                    width: parent.width
                    visible: root.showDescription
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    font.weight: 500
                    text: (root.kind && root.kind.isStatic
                           ? "<font color=\"" + Colors.inkMuted + "\"><b>[Static Piece]</b> </font>" : "")
                          + (root.kind ? escaped(root.kind.description) : "")

                    function escaped(text) {
                        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                    }
                }
                Gap { visible: root.showDescription && root.hasQuote }
                GameText {
                    objectName: "detailQuote"
                    width: parent.width
                    visible: root.showDescription && root.hasQuote
                    wrapMode: Text.Wrap
                    text: root.hasQuote ? "\"" + root.kind.quote + "\"" : ""
                    color: Colors.inkMuted
                    font.pixelSize: 14
                    font.weight: 500
                }
            }

            // Small enough to keep the panel short over the board; the widest
            // patterns get smaller tiles rather than a taller card.
            MovePatternGrid {
                id: patternGrid
                objectName: "detailPattern"
                visible: root.showPattern && root.kind !== null && root.kind.hasMoves
                width: 168
                kind: visible ? root.kind : null
            }
        }

        // 4. Special traits.
        GameHorizontalDivider {
            width: root.width
            visible: root.hasTraits
            margin: 16
        }
        Row {
            visible: root.hasTraits
            spacing: 8

            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: ({ family: "FontAwesomeSolid", codePoint: 0xF005 })
                size: 14
                color: Colors.inkMuted
            }
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Special Traits:"
                color: Colors.inkMuted
                font.pixelSize: 14
                font.weight: 900
            }
        }
        Gap { visible: root.hasTraits }
        RichDescription {
            objectName: "detailTraits"
            width: root.width
            visible: root.hasTraits
            spans: root.kind ? root.kind.traits : []
            fontSize: 16
            fontWeight: 500
        }

        // 5.
        GameHorizontalDivider {
            width: root.width
            margin: 16
        }

        // 6. Price or bounty, promotion and the effects of the moves.
        InlineFlow {
            objectName: "detailFacts"
            width: root.width
            spacing: 8
            lineSpacing: 8

            Row {
                objectName: "costEntry"
                visible: root.isPlayer && root.kind.cost >= 1
                spacing: 8
                GameText { anchors.verticalCenter: parent.verticalCenter; text: "Cost:" }
                PawnsChip { amount: root.kind ? root.kind.cost : 0 }
            }
            Row {
                objectName: "bountyEntry"
                visible: root.isEnemy
                spacing: 8
                GameText { anchors.verticalCenter: parent.verticalCenter; text: "Bounty:" }
                PawnsChip { amount: root.kind ? root.kind.bounty : 0 }
            }
            Row {
                objectName: "promotionEntry"
                visible: root.isPlayer && root.kind.upgrade !== null
                spacing: 8
                GameText { anchors.verticalCenter: parent.verticalCenter; text: "Promotes to:" }
                PieceChip {
                    kind: root.kind ? root.kind.upgrade : null
                    fontSize: 16
                    fontWeight: 500
                }
            }
            GameText {
                objectName: "movesLabel"
                visible: root.kind !== null && root.kind.hasMoves
                text: "Moves apply:"
            }
            Repeater {
                model: root.kind && root.kind.hasMoves ? root.kind.uniqueMoves : []

                EffectChip {
                    required property var modelData
                    effect: modelData
                    fontSize: 16
                    fontWeight: 500
                }
            }
        }
    }

    component Gap: Item {
        width: 1
        height: 8
    }
}
