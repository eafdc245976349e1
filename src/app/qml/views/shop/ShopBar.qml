import QtQuick
import Morvane

// The shop between turns: its places, the reroll and the upgrade. Pieces are
// bought by dragging them onto the board or into the inventory; a tap only
// selects one to show its details.
LabeledSurface {
    id: bar

    // A place beyond the bar's usable count (the inventory's too).
    component LockedPlace: Item {
        implicitWidth: 64
        implicitHeight: 64

        TextIcon {
            anchors.centerIn: parent
            icon: ({ family: "FontAwesomeSolid", codePoint: 0xF023, text: "\uF023" })
            color: Colors.inkMuted
        }
    }

    // The upgrade tab's label, "Upgrade (price pawn)" after a double chevron
    // (the inventory's too). The tab scales it to fit.
    component UpgradeLabel: Row {
        id: upgrade

        property int price: 0
        property bool active: true
        readonly property color ink: active ? Colors.ink : ControlMath.faded(Colors.ink, 0.5)

        spacing: 8

        TextIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: ({ family: "FontAwesomeSolid", codePoint: 0xF102, text: "\uF102" })
            size: 16
            color: upgrade.ink
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Upgrade (" + upgrade.price + " "
                font.pixelSize: 28
                font.weight: Font.DemiBold
                color: upgrade.ink
            }
            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: ({ family: "FontAwesomeSolid", codePoint: 0xF443, text: "\uF443" })
                size: 24
                color: upgrade.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ")"
                font.pixelSize: 28
                font.weight: Font.DemiBold
                color: upgrade.ink
            }
        }
    }

    required property GameRouteState round

    readonly property SlotBarModel shop: round.shop
    readonly property GameScreenState screen: round.screen
    // The smallest gap of the evenly spread row, when the bar is as narrow as
    // its content.
    readonly property real minimumGap: 8

    label: shop.label
    inset: 16
    actions: shop.showUpgrade ? [screen.canUpgradeShop ? () => bar.screen.upgradeShop() : null]
                              : []
    actionLabels: shop.showUpgrade ? [upgradeLabel] : []
    actionTooltips: shop.showUpgrade && App.env.isDesktop ? [upgradeTip] : []
    tooltip: Component {
        GameTooltip {
            title: Content.note("shop").title
            bodyComponent: Component {
                RichDescription {
                    fontSize: 16
                    fontWeight: 500
                    spans: Content.note("shop").text
                }
            }
        }
    }

    // The keys of the upgrade and the reroll, on desktops.
    Component {
        id: upgradeTip
        KeyTooltip {
            hotkeys: bar.round.hotkeys
            action: GameHotkeys.UpgradeShop
        }
    }
    Component {
        id: rerollTip
        KeyTooltip {
            hotkeys: bar.round.hotkeys
            action: GameHotkeys.RerollShop
        }
    }

    Component {
        id: upgradeLabel
        UpgradeLabel {
            price: bar.shop.upgradePrice
            active: bar.screen.canUpgradeShop
        }
    }

    // The surface's own inset is 16 all round; the row takes back 8 of it
    // above and below.
    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: -8
        anchors.bottomMargin: -8
        implicitWidth: row.itemsWidth + (row.itemCount + 1) * bar.minimumGap
        implicitHeight: 64 - 16

        Row {
            id: row
            // The places, the divider and the reroll button.
            readonly property int itemCount: bar.shop.places.count + 2
            readonly property real itemsWidth: (itemCount - 1) * 64 + divider.width
            readonly property real gap: Math.max(0, (body.width - itemsWidth) / (itemCount + 1))

            x: gap
            height: body.height
            spacing: gap

            Repeater {
                model: bar.shop.places

                Item {
                    id: place
                    required property int slot
                    required property GamePiece piece
                    required property bool locked
                    required property bool canBuy
                    required property bool selected

                    width: 64
                    height: row.height

                    ShopSlot {
                        objectName: "shopSlot" + place.slot
                        anchors.fill: parent
                        visible: !place.locked
                        enabled: !place.locked
                        piece: place.piece
                        canBuy: place.canBuy
                        selected: place.selected
                        selectAction: piece => bar.screen.selectPiece(piece)
                        hoverAction: piece => bar.screen.hoverPiece(piece)
                        refuseAction: (piece, at) => bar.screen.explainPurchase(piece, at)
                    }
                    LockedPlace {
                        objectName: "lockedShopSlot" + place.slot
                        anchors.fill: parent
                        visible: place.locked
                    }
                }
            }

            GameVerticalDivider {
                id: divider
                height: row.height
            }

            PriceTag {
                objectName: "rerollPrice"
                width: 64
                height: row.height
                price: bar.shop.rerollPrice
                affordable: bar.screen.canRerollShop

                GameIconButton {
                    objectName: "rerollButton"
                    anchors.fill: parent
                    icon: ({ family: "FontAwesomeSolid", codePoint: 0xF522, text: "\uF522" })
                    pressedAction: bar.screen.canRerollShop ? () => bar.screen.rerollShop() : null
                    tooltip: App.env.isDesktop ? rerollTip : null
                }
            }
        }
    }
}
