import QtQuick
import Morvane

// One tile of the checkered board. It pops in when it first shows (the board
// grew) and rounds the corners that have no visible tile on either side, so
// the visible area has round outer corners.
Item {
    id: tile

    property bool light: true
    property bool outer: false
    // Bit 0: the tile above is visible; bit 1: right; bit 2: below; bit 3: left.
    property int neighbours: 0
    // The share of its length the pop plays; at 0 the tile is there at once.
    property real animationScale: 1

    readonly property color fill: outer ? (light ? Colors.tileOuterLight : Colors.tileOuterDark)
                                        : (light ? Colors.tileLight : Colors.tileDark)
    readonly property real cornerRadius: 6.283185307179586
    readonly property bool hasUp: (neighbours & 1) !== 0
    readonly property bool hasRight: (neighbours & 2) !== 0
    readonly property bool hasDown: (neighbours & 4) !== 0
    readonly property bool hasLeft: (neighbours & 8) !== 0

    // 0 when the tile first shows, 1 once it has grown.
    property real grown: 0

    function corner(open) {
        const target = open ? cornerRadius : 0
        return 36 + (target - 36) * grown
    }

    RoundedBox {
        anchors.fill: parent
        scale: tile.grown
        color: tile.fill
        topLeftRadius: tile.corner(!tile.hasUp && !tile.hasLeft)
        topRightRadius: tile.corner(!tile.hasUp && !tile.hasRight)
        bottomRightRadius: tile.corner(!tile.hasRight && !tile.hasDown)
        bottomLeftRadius: tile.corner(!tile.hasDown && !tile.hasLeft)
    }

    NumberAnimation on grown {
        from: 0
        to: 1
        duration: 200 * tile.animationScale
        easing.type: Easing.OutCubic
    }
}
