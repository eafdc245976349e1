import QtQuick
import Morvane

// The inventory, always on show: its places, which take dropped pieces, and
// its upgrade.
LabeledSurface {
    id: bar

    required property GameRouteState round

    readonly property SlotBarModel inventory: round.inventory
    readonly property GameScreenState screen: round.screen
    readonly property real minimumGap: 16

    label: inventory.label
    inset: 16
    actions: inventory.showUpgrade
             ? [screen.canUpgradeInventory ? () => bar.screen.upgradeInventory() : null] : []
    actionLabels: inventory.showUpgrade ? [upgradeLabel] : []
    actionTooltips: inventory.showUpgrade && App.env.isDesktop ? [upgradeTip] : []
    tooltip: Component {
        GameTooltip {
            title: Content.note("inventory").title
            bodyComponent: Component {
                RichDescription {
                    fontSize: 16
                    fontWeight: 500
                    spans: Content.note("inventory").text
                }
            }
        }
    }

    // The upgrade's key, on desktops.
    Component {
        id: upgradeTip
        KeyTooltip {
            hotkeys: bar.round.hotkeys
            action: GameHotkeys.UpgradeInventory
        }
    }

    Component {
        id: upgradeLabel
        ShopBar.UpgradeLabel {
            price: bar.inventory.upgradePrice
            active: bar.screen.canUpgradeInventory
        }
    }

    // As the shop: 16 to the sides, 8 above and below.
    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: -8
        anchors.bottomMargin: -8
        implicitWidth: bar.inventory.places.count * (64 + bar.minimumGap) - bar.minimumGap
        implicitHeight: 64 - 16

        // Pushed apart to the edges.
        Row {
            id: row
            height: body.height
            spacing: bar.inventory.places.count > 1
                     ? Math.max(bar.minimumGap, (body.width - bar.inventory.places.count * 64)
                                                / (bar.inventory.places.count - 1))
                     : 0

            Repeater {
                model: bar.inventory.places

                Item {
                    id: place
                    required property int slot
                    required property GamePiece piece
                    required property bool locked
                    required property bool selected
                    required property bool droppable

                    width: 64
                    height: row.height

                    InventorySlot {
                        objectName: "inventorySlot" + place.slot
                        anchors.fill: parent
                        visible: !place.locked
                        enabled: !place.locked
                        piece: place.piece
                        selected: place.selected
                        droppable: place.droppable
                        willAccept: piece => piece !== null
                                             && bar.screen.canAddPieceToInventory(place.slot, piece)
                        acceptAction: (piece, at) => at === undefined
                                          ? bar.screen.addPieceToInventory(place.slot, piece)
                                          : bar.screen.dropIntoInventory(place.slot, piece, at)
                        refuseAction: (piece, at) => bar.screen.dropIntoInventory(place.slot,
                                                                                  piece, at)
                        selectAction: piece => bar.screen.selectPiece(piece)
                        hoverAction: piece => bar.screen.hoverPiece(piece)
                    }
                    ShopBar.LockedPlace {
                        objectName: "lockedInventorySlot" + place.slot
                        anchors.fill: parent
                        visible: place.locked
                    }
                }
            }
        }
    }
}
