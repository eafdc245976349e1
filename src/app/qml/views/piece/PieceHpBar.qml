import QtQuick
import Morvane

// A piece's hit points as a row of pips: filled up to `hp`, thin grey ones for
// the missing points up to `maxHp`, then blue ones for the shield. Pips are at
// most 12 wide and shrink evenly when the bar is given less room. More points
// than pips can show legibly read as a number instead: "7/10", and "+2" in
// the shield's blue.
Item {
    id: bar

    property int hp: 0
    property int maxHp: 0
    property int shield: 0
    // Multiplies the number's size on a board drawn small.
    property real textScale: 1

    readonly property bool asNumber: BoardFit.hpAsNumber(maxHp, shield)
    // Content.Normal / Content.Empty / Content.Shield, one per pip.
    readonly property var pips: asNumber ? [] : Content.hpPips(hp, maxHp, shield)
    readonly property int count: pips.length
    readonly property real gap: 2
    readonly property real pipWidth: count > 0
                                     ? Math.max(0, Math.min(12, (width - (count - 1) * gap) / count))
                                     : 0

    implicitWidth: asNumber ? number.implicitWidth : count > 0 ? count * 12 + (count - 1) * gap : 0
    implicitHeight: asNumber ? number.implicitHeight : 8

    Row {
        id: number
        objectName: "hpNumber"
        visible: bar.asNumber
        anchors.centerIn: parent
        spacing: 2
        Figure {
            text: bar.hp + "/" + bar.maxHp
            color: Colors.ink
        }
        Figure {
            visible: bar.shield > 0
            text: "+" + bar.shield
            color: Colors.shield
        }
    }

    // The pips follow `hp` in place; only a new count rebuilds them.
    Repeater {
        model: bar.count

        Pip {
            required property int index

            x: index * (bar.pipWidth + bar.gap)
            width: bar.pipWidth
            height: bar.height
            // The list may already be shorter while the pips are being dropped.
            kind: index < bar.pips.length ? bar.pips[index] : Content.Empty
            leftRadius: index === 0 ? 3 : 1
            rightRadius: index === bar.count - 1 ? 3 : 1
        }
    }

    component Figure: GameText {
        font.pixelSize: 13 * bar.textScale
        font.weight: 800
        // As tall as the digits: the number keeps to the strip the pips
        // would take.
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.round(0.75 * font.pixelSize)
        style: Text.Outline
        styleColor: Colors.paper
    }

    component Pip: Item {
        id: pip

        property int kind: Content.Normal
        property real leftRadius: 1
        property real rightRadius: 1

        readonly property bool isShield: kind === Content.Shield
        readonly property color fill: isShield ? Colors.shieldPip
                                      : kind === Content.Empty ? Colors.hpMissing : Colors.ink
        readonly property real boxHeight: kind === Content.Empty ? 4 : 8
        readonly property real largeRadius: Math.min(Math.max(leftRadius, rightRadius), boxHeight / 2)
        readonly property real smallRadius: Math.min(leftRadius, rightRadius, boxHeight / 2)

        objectName: "pip"

        // Opaque pips with mixed corners: the rounder box under a half with
        // the tighter corners. Overlapping is invisible when nothing shows
        // through.
        Item {
            visible: !pip.isShield
            y: (pip.height - pip.boxHeight) / 2
            width: pip.width
            height: pip.boxHeight

            Rectangle {
                anchors.fill: parent
                radius: pip.largeRadius
                color: pip.fill
                antialiasing: true
            }
            Rectangle {
                visible: pip.leftRadius !== pip.rightRadius
                x: pip.leftRadius < pip.rightRadius ? 0 : parent.width / 2
                width: parent.width / 2
                height: parent.height
                radius: pip.smallRadius
                color: pip.fill
                antialiasing: true
            }
        }

        // A shield pip shows what is under it, so overlapping would show:
        // its mixed corners take a path.
        Loader {
            anchors.fill: parent
            active: pip.isShield
            sourceComponent: RoundedBox {
                color: pip.fill
                borderColor: Colors.shield
                borderWidth: 2
                topLeftRadius: pip.leftRadius
                bottomLeftRadius: pip.leftRadius
                topRightRadius: pip.rightRadius
                bottomRightRadius: pip.rightRadius
            }
        }
    }
}
