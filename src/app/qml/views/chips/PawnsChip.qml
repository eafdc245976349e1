import QtQuick
import Morvane

// An amount of pawns, the game's currency, inside a panel (a price, a
// bounty). The tooltip explains the currency.
GameChip {
    id: chip

    property int amount: 0

    readonly property color pawnsColor: Colors.pawns
    readonly property var pawnIcon: ({ family: "FontAwesomeSolid", codePoint: 0xF443 })

    color: pawnsColor
    content: Component {
        Row {
            spacing: 8

            GameText {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.amount
                color: ink
                font.pixelSize: 16
                font.weight: 700
            }
            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: chip.pawnIcon
                size: 16
                color: ink
            }
        }
    }
    tooltip: Component {
        GameTooltip {
            titleComponent: Component {
                TooltipTitle {
                    kindLabel: "Currency"
                    TextIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: chip.pawnIcon
                        size: 18
                        color: chip.pawnsColor
                    }
                    GameText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Content.note("pawns").title
                        color: chip.pawnsColor
                    }
                }
            }
            bodyComponent: Component {
                RichDescription {
                    fontSize: 16
                    fontWeight: 500
                    spans: Content.note("pawns").text
                }
            }
        }
    }
}
