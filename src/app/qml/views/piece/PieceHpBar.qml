import QtQuick
import Morvane

// A piece's hit points as a row of pips: filled up to `hp`, thin grey ones for
// the missing points up to `maxHp`, then blue ones for the shield. Pips are at
// most 12 wide and shrink evenly when the bar is given less room.
Item {
    id: bar

    property int hp: 0
    property int maxHp: 0
    property int shield: 0

    // Content.Normal / Content.Empty / Content.Shield, one per pip.
    readonly property var pips: Content.hpPips(hp, maxHp, shield)
    readonly property int count: pips.length
    readonly property real gap: 2
    readonly property real pipWidth: count > 0
                                     ? Math.max(0, Math.min(12, (width - (count - 1) * gap) / count))
                                     : 0

    implicitWidth: count > 0 ? count * 12 + (count - 1) * gap : 0
    implicitHeight: 8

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
