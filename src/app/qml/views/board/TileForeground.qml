import QtQuick
import Morvane

// What the active piece's moves would do to this tile: a box striped in the
// moves' colours, pulsing when a move is valid, and a row per move with its
// strength and icon.
Item {
    id: fg

    // [{color, strength, icon, invalid}]
    property var moves: []
    property bool pulse: false
    property bool pulseBorder: false
    // The board's tileTextScale: above 1 the board is drawn too small for
    // the numbers at their own size, and they are drawn larger.
    property real textScale: 1

    // What is drawn: the moves, or while the preview fades away the last
    // moves there were, so it leaves as it came instead of blinking out.
    property var shownMoves: moves
    readonly property bool present: moves.length > 0
    property bool _entered: false

    readonly property real v: pulse ? App.animation.easedValue : 0

    onMovesChanged: if (moves.length > 0) shownMoves = moves
    Component.onCompleted: _entered = true

    visible: opacity > 0
    opacity: _entered && present ? 1 : 0
    scale: _entered && present ? 1 : 0.8
    Behavior on opacity {
        NumberAnimation { duration: 200; easing.type: fg.present ? Easing.OutCubic : Easing.InCubic }
    }
    Behavior on scale {
        NumberAnimation { duration: 200; easing.type: fg.present ? Easing.OutCubic : Easing.InCubic }
    }

    Item {
        id: box
        anchors.fill: parent
        anchors.margins: 2

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Colors.tileGlow
        }

        // Equal diagonal bands, one per move, from the top-left corner to the
        // bottom-right one: a row of stripes turned by 45° and clipped to
        // the box.
        Item {
            anchors.fill: parent
            clip: true
            opacity: 0.45

            Row {
                readonly property real diagonal: Math.SQRT2 * Math.max(box.width, box.height)
                anchors.centerIn: parent
                width: diagonal
                height: diagonal
                rotation: 45

                Repeater {
                    model: fg.shownMoves
                    Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "band" + index
                        width: parent.width / Math.max(1, fg.shownMoves.length)
                        height: parent.height
                        color: modelData.color
                    }
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: "transparent"
            visible: fg.pulseBorder
            border.color: Qt.rgba(1, 1, 1, 0.5 + 0.5 * fg.v)
            border.width: 1 + 2 * fg.v
        }
    }

    // The moves' rows in the tile's top-left zone, shrunk only
    // when there are more rows than it holds: the threat badge keeps the
    // top-right and the hit points the bottom.
    Item {
        objectName: "movesZone"
        readonly property rect zone: BoardFit.movesZone(fg.width)
        x: zone.x
        y: zone.y
        width: zone.width
        height: zone.height

        ComplexShadow {
            id: rows
            anchors.left: parent.left
            anchors.top: parent.top
            transformOrigin: Item.TopLeft
            scale: Math.min(1, parent.width / Math.max(1, implicitWidth),
                            parent.height / Math.max(1, implicitHeight))
            shadowColor: Colors.paper
            offsetX: 1
            offsetY: 1
            content: Column {
                spacing: 2
                Repeater {
                    model: fg.shownMoves
                    Row {
                        required property var modelData
                        readonly property color ink: shadowCopy ? shadowColor : modelData.color
                        spacing: 4
                        Text {
                            visible: modelData.strength !== 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.strength
                            font.family: "Lexend"
                            font.pixelSize: 20 * fg.textScale
                            font.weight: 700
                            // Rows as tight as the digits, when they must
                            // share a small tile.
                            lineHeightMode: fg.textScale > 1 ? Text.FixedHeight : Text.ProportionalHeight
                            lineHeight: fg.textScale > 1 ? 0.8 * font.pixelSize : 1
                            color: parent.ink
                        }
                        TextIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: modelData.icon
                            size: 16 * fg.textScale
                            color: parent.ink
                        }
                    }
                }
            }
        }
    }
}
