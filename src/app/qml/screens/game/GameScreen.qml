import QtQuick
import Morvane

// A round in progress: the board under everything, the turn bar, the piece
// queue and the selected piece's details at the top, the pawns counter and the
// shop and inventory at the bottom. Desktops get one layout, phones and
// tablets another with a two-page carousel at the bottom.
GameScaffold {
    id: gameScreen

    required property GameRouteState round

    // The keys are the round's from the moment it shows, whatever had the
    // focus before (the seed field beside "New Round" keeps it otherwise, and
    // with it every letter and Space).
    Component.onCompleted: forceActiveFocus()

    readonly property GameScreenState screenState: round.screen
    readonly property bool desktop: App.env.isDesktop

    // The bottom of the top band (the turn bar and the queue).
    property real bandBottom: 0
    // Between the top band (and the replay banner under it) and the bottom
    // bars: where the board may be.
    readonly property real boardClearTop: bandBottom
                                          + (replayBanner.visible ? replayBanner.height + 16 : 0)
    property real boardClearBottom: height
    // Where that space ends on the right: a narrow screen gives the detail
    // panel a column of its own beside the board.
    property real boardClearRight: width
    // The selected piece's details hang into that space (a rectangle, while
    // shown).
    property var boardColumns: []

    BoardPanel {
        objectName: "boardPanel"
        anchors.fill: parent
        round: gameScreen.round
        clearTop: gameScreen.boardClearTop
        clearBottom: gameScreen.boardClearBottom
        clearRight: gameScreen.boardClearRight
        columns: gameScreen.boardColumns
    }

    GameKeyboard {
        round: gameScreen.round
    }

    RoundNotices {
        z: 2
        round: gameScreen.round
        anchors.horizontalCenter: parent.horizontalCenter
        y: gameScreen.boardClearTop + 72
    }

    // Over the bars too: a refused drop or press says why where it happened.
    PointerRefusal {
        z: 10
        anchors.fill: parent
        round: gameScreen.round
    }

    // A recorded round: it plays by itself and takes no command.
    Surface {
        id: replayBanner
        objectName: "replayBanner"
        visible: gameScreen.round.watching
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: gameScreen.bandBottom
        inset: 12
        Row {
            spacing: 16
            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: ({ family: "FontAwesomeSolid", codePoint: 0xF04B, text: "\uF04B" })
                size: 20
            }
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Replay"
                font.pixelSize: 28
                font.weight: 800
            }
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                text: gameScreen.round.replayNote
                color: Colors.inkSoft
            }
        }
    }

    // The selected piece's details, replayed for every new piece.
    Component {
        id: detailPanel
        AnimatedEntry {
            alignment: gameScreen.desktop ? (Qt.AlignTop | Qt.AlignRight) : (Qt.AlignTop | Qt.AlignHCenter)
            distance: 100
            width: parent ? parent.width : 0
            height: detailSurface.implicitHeight
            Surface {
                id: detailSurface
                objectName: "detailPanel"
                width: parent.width
                inset: 16
                PieceDetail {
                    width: detailSurface.width - 2 * detailSurface.inset
                    kind: gameScreen.screenState.detailPiece ? gameScreen.screenState.detailPiece.kind : null
                    piece: gameScreen.screenState.detailPiece
                    // Pieces on offer or in hand show their whole card.
                    showDescription: gameScreen.screenState.detailIsCard
                    showPattern: gameScreen.screenState.detailIsCard
                }
            }
        }
    }

    // The shop over the inventory; the shop rises between turns and sinks
    // behind the inventory while a turn plays.
    Component {
        id: bottomBar
        Item {
            id: bar
            objectName: "bottomBar"
            readonly property bool shopOut: gameScreen.screenState.canPlace
            implicitWidth: Math.max(shop.implicitWidth, inventory.implicitWidth)
            implicitHeight: Math.max(inventory.implicitHeight, shop.implicitHeight + 128)

            // The bars' gaps are no way through to the board: a press or a
            // drag there neither pans it nor reaches a sunk shop.
            component Shield: MouseArea {
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
                onWheel: wheel => wheel.accepted = true
            }
            Shield {
                objectName: "inventoryShield"
                x: inventory.x
                y: inventory.y
                width: inventory.width
                height: inventory.height
            }
            Shield {
                objectName: "shopShield"
                enabled: bar.shopOut
                x: shop.x
                y: shop.y
                width: shop.width
                height: shop.height
            }

            ShopBar {
                id: shop
                objectName: "shopBar"
                round: gameScreen.round
                // Sunk, it is out of play: no tap, hover or tooltip reaches
                // it through the inventory's gaps.
                enabled: bar.shopOut
                anchors.horizontalCenter: parent.horizontalCenter
                y: bar.height - height - (bar.shopOut ? 128 : 0)
                opacity: bar.shopOut ? 1 : 0
                Behavior on y {
                    NumberAnimation {
                        duration: 200
                        easing.type: bar.shopOut ? Easing.OutBack : Easing.InBack
                    }
                }
                Behavior on opacity {
                    NumberAnimation {
                        duration: 200
                        easing.type: bar.shopOut ? Easing.OutBack : Easing.InBack
                    }
                }
            }
            InventoryBar {
                id: inventory
                objectName: "inventoryBar"
                round: gameScreen.round
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
            }
        }
    }

    // ---- desktop

    Loader {
        anchors.fill: parent
        active: gameScreen.desktop
        sourceComponent: Item {
            id: desk

            // Too narrow for the turn bar, a queue of some width and the
            // detail column side by side (a window taller than wide): the
            // queue goes under the turn bar, and the detail panel gets a
            // column beside the board, which it then never covers.
            readonly property bool narrow: width < 2 * (500 + 32) + 32 + 320
            // That column: what the board, as tall as the space between the
            // bars allows, leaves of the width.
            readonly property real detailWidth: Math.min(
                500, Math.max(320, width - (gameScreen.boardClearBottom - gameScreen.boardClearTop)
                              - 16))

            Binding {
                target: gameScreen
                property: "boardClearRight"
                value: desk.narrow ? desk.width - 16 - desk.detailWidth : desk.width
            }

            // Top band.
            Item {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16

                TurnBar {
                    id: turnBar
                    objectName: "turnBar"
                    round: gameScreen.round
                    width: Math.min(500, parent.width)
                }
                TurnQueueBar {
                    id: queueBar
                    objectName: "turnQueueBar"
                    round: gameScreen.round
                    x: desk.narrow ? 0 : turnBar.width + 32
                    y: desk.narrow ? turnBar.height + 16 : 0
                    width: desk.narrow ? parent.width : parent.width - 2 * (500 + 32)
                }
                Binding {
                    target: gameScreen
                    property: "bandBottom"
                    value: 16 + (desk.narrow ? queueBar.y + queueBar.height
                                             : Math.max(turnBar.height, queueBar.height)) + 16
                }
                Item {
                    x: parent.width - 500
                    width: 500
                    Binding {
                        target: gameScreen
                        property: "boardColumns"
                        value: desktopDetail.item
                               ? [Qt.rect(gameScreen.width - 16 - 500, 16, 500, desktopDetail.item.height)]
                               : []
                    }
                    Loader {
                        id: desktopDetail
                        width: parent.width
                        active: !desk.narrow && gameScreen.screenState.detailPiece !== null
                        // Keyed by the piece: another piece replays the entry.
                        property var key: gameScreen.screenState.detailPiece
                        onKeyChanged: if (active) {
                            active = false
                            active = Qt.binding(() => !desk.narrow
                                                && gameScreen.screenState.detailPiece !== null)
                        }
                        sourceComponent: detailPanel
                    }
                }
            }

            // The narrow screen's detail column, beside the board between the
            // bars; a card taller than the column scrolls.
            Flickable {
                objectName: "detailColumn"
                visible: desk.narrow
                x: gameScreen.boardClearRight
                // Under the combat log's button, which shares the column.
                y: gameScreen.boardClearTop + combatLog.buttonHeight + 16
                width: desk.detailWidth
                height: Math.max(0, gameScreen.boardClearBottom - y)
                contentWidth: width
                contentHeight: narrowDetail.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Loader {
                    id: narrowDetail
                    width: parent.width
                    active: desk.narrow && gameScreen.screenState.detailPiece !== null
                    property var key: gameScreen.screenState.detailPiece
                    onKeyChanged: if (active) {
                        active = false
                        active = Qt.binding(() => desk.narrow
                                            && gameScreen.screenState.detailPiece !== null)
                    }
                    sourceComponent: detailPanel
                }
            }

            // The combat log under the turn bar, down to the bottom edge
            // unless the pawns counter stands in its way; on a narrow screen
            // at the top of the detail column, down to the bottom bars.
            CombatLogPanel {
                id: combatLog
                objectName: "combatLogPanel"
                readonly property bool clearsBottomBand:
                    bottomBand.x + currencyEntry.x > x + width + 16
                round: gameScreen.round
                x: desk.narrow ? gameScreen.boardClearRight : 16
                y: desk.narrow ? gameScreen.boardClearTop : 16 + turnBar.height + 16
                width: desk.narrow ? desk.detailWidth : 500
                height: desk.narrow ? gameScreen.boardClearBottom - y
                                    : parent.height - y - 16
                                      - (clearsBottomBand ? 0 : bottomBand.height + 32)
            }

            // Bottom band.
            Item {
                id: bottomBand
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                height: bottomLoader.height

                Binding {
                    target: gameScreen
                    property: "boardClearBottom"
                    value: gameScreen.height - 16 - bottomBand.height - 16
                }

                AnimatedEntry {
                    id: currencyEntry
                    alignment: Qt.AlignBottom | Qt.AlignHCenter
                    distance: 100
                    anchors.right: bottomLoader.left
                    anchors.rightMargin: 32
                    anchors.bottom: parent.bottom
                    width: currency.implicitWidth
                    height: currency.implicitHeight
                    CurrencyBar {
                        id: currency
                        objectName: "currencyBar"
                        round: gameScreen.round
                    }
                }
                AnimatedEntry {
                    id: bottomLoader
                    alignment: Qt.AlignBottom | Qt.AlignHCenter
                    distance: 100
                    // Centred, unless that leaves the pawns counter no room
                    // on its left.
                    x: Math.max((parent.width - width) / 2, currencyEntry.width + 32)
                    anchors.bottom: parent.bottom
                    width: bottomContent.item ? bottomContent.item.implicitWidth : 0
                    height: bottomContent.item ? bottomContent.item.implicitHeight : 0
                    Loader {
                        id: bottomContent
                        anchors.fill: parent
                        sourceComponent: bottomBar
                    }
                }
            }

            Loader {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                active: gameScreen.screenState.running
                sourceComponent: AnimatedEntry {
                    alignment: Qt.AlignBottom | Qt.AlignRight
                    distance: 100
                    LoadingIndicator {
                        objectName: "runningIndicator"
                        text: "Loading..."
                    }
                }
            }
        }
    }

    // ---- touch

    Loader {
        anchors.fill: parent
        active: !gameScreen.desktop
        sourceComponent: Item {
            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16
                spacing: 16

                TurnQueueBar {
                    id: touchQueue
                    objectName: "turnQueueBar"
                    round: gameScreen.round
                    width: parent.width
                }
                Binding {
                    target: gameScreen
                    property: "bandBottom"
                    value: 16 + touchQueue.height + 16
                }
                Item {
                    width: parent.width
                    height: childrenRect.height
                    Binding {
                        target: gameScreen
                        property: "boardColumns"
                        value: touchDetail.item
                               ? [Qt.rect(16, gameScreen.bandBottom, gameScreen.width - 32,
                                          touchDetail.item.height)]
                               : []
                    }
                    Loader {
                        id: touchDetail
                        width: parent.width
                        active: gameScreen.screenState.detailPiece !== null
                        property var key: gameScreen.screenState.detailPiece
                        onKeyChanged: if (active) {
                            active = false
                            active = Qt.binding(() => gameScreen.screenState.detailPiece !== null)
                        }
                        sourceComponent: detailPanel
                    }
                }
            }

            Loader {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16
                active: gameScreen.screenState.running
                sourceComponent: AnimatedEntry {
                    alignment: Qt.AlignTop | Qt.AlignRight
                    distance: 100
                    LoadingIndicator {
                        objectName: "runningIndicator"
                        text: "Loading..."
                    }
                }
            }

            Binding {
                target: gameScreen
                property: "boardClearBottom"
                value: gameScreen.height - 16 - 400
            }

            AnimatedEntry {
                alignment: Qt.AlignBottom | Qt.AlignHCenter
                distance: 100
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 400

                Carousel {
                    id: carousel
                    objectName: "carousel"
                    anchors.fill: parent
                    // The view reports its first page as it starts; only a swipe
                    // away from it counts.
                    pageChangedAction: index => {
                        if (index > 0)
                            gameScreen.screenState.carouselPageChanged()
                    }

                    Item {
                        clip: true
                        Column {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            spacing: 16

                            Row {
                                objectName: "swipeHint"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: gameScreen.screenState.showCarouselSlideTutorial
                                spacing: 8
                                opacity: 0.25 + 0.75 * App.animation.value
                                Repeater {
                                    model: 3
                                    TextIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        icon: ({ family: "FontAwesomeSolid", codePoint: 0xF053, text: "\uF053" })
                                        size: 24
                                    }
                                }
                                GameText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "Swipe for more"
                                    font.pixelSize: 24
                                    font.weight: 600
                                }
                                Repeater {
                                    model: 3
                                    TextIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        icon: ({ family: "FontAwesomeSolid", codePoint: 0xF054, text: "\uF054" })
                                        size: 24
                                    }
                                }
                            }
                            TurnBar {
                                objectName: "turnBar"
                                round: gameScreen.round
                                width: 500
                                anchors.horizontalCenter: parent.horizontalCenter
                            }
                        }
                    }
                    Item {
                        clip: true
                        Column {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            spacing: 16
                            CurrencyBar {
                                objectName: "currencyBar"
                                round: gameScreen.round
                                anchors.horizontalCenter: parent.horizontalCenter
                            }
                            Loader {
                                anchors.horizontalCenter: parent.horizontalCenter
                                sourceComponent: bottomBar
                            }
                        }
                    }
                }
            }
        }
    }
}
