import QtQuick
import Morvane

// The card of an effect chip: whom the effect targets, what it does, and the
// notes on its strength and stacking.
GameTooltip {
    id: card

    // As Content.effect gives it.
    property var effect: ({})

    titleComponent: Component {
        TooltipTitle {
            kindLabel: "Effect"
            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: card.effect.icon || null
                size: 18
                color: card.effect.color || Colors.ink
            }
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                text: card.effect.name || ""
                color: card.effect.color || Colors.ink
            }
        }
    }
    bodyComponent: Component {
        Column {
            spacing: 8

            Row {
                GameText {
                    text: "Targets:"
                    font.pixelSize: 16
                    font.weight: 500
                }
                TargetEntry {
                    visible: !!card.effect.affectsAllies
                    glyph: 0xF443
                    label: "Allies"
                    color: Colors.accent
                }
                GameText {
                    visible: !!card.effect.affectsAllies && !!card.effect.affectsOpponents
                    text: ","
                    font.pixelSize: 16
                    font.weight: 500
                }
                TargetEntry {
                    visible: !!card.effect.affectsOpponents
                    glyph: 0xF54C
                    label: "Enemies"
                    color: Colors.enemy
                }
                TargetEntry {
                    visible: !card.effect.affectsAllies && !card.effect.affectsOpponents
                    glyph: 0xF0C8
                    label: "Tiles"
                    color: Colors.gold
                }
            }
            RichDescription {
                width: parent.width
                spans: card.effect.description || []
                fontSize: 16
                fontWeight: 500
            }
            Note {
                visible: !!card.effect.hasStrength
                text: "*X = Effect strength"
            }
            Note {
                visible: !!card.effect.doesNotStack
                text: "*Does not stack"
            }
        }
    }

    // Led by a gap, so the comma before it stays on the word it follows.
    component TargetEntry: Row {
        property int glyph: 0
        property string label: ""
        property color color: Colors.ink

        leftPadding: 4
        spacing: 4

        TextIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: ({ family: "FontAwesomeSolid", codePoint: parent.glyph })
            size: 16
            color: parent.color
        }
        GameText {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
            color: parent.color
            font.pixelSize: 16
            font.weight: 500
        }
    }

    component Note: GameText {
        width: parent.width
        wrapMode: Text.Wrap
        color: Colors.inkMuted
        font.pixelSize: 14
        font.weight: 500
    }
}
