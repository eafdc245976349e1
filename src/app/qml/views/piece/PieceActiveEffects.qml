import QtQuick
import Morvane

// The effects standing on a piece, as icon chips with their strengths, each
// brought down to 12 units high, 2 apart. They only show what is there: the
// pointer passes through to the piece.
Column {
    id: root

    // A piece's `effects` list model (roles name, color, icon, strength).
    property var effects: null

    readonly property real chipHeight: 12

    spacing: 2
    enabled: false

    Repeater {
        model: root.effects

        Item {
            id: slot

            required property string name
            required property color color
            required property var icon
            required property int strength

            readonly property real shrink: chip.implicitHeight > 0 ? root.chipHeight / chip.implicitHeight
                                                                   : 0

            anchors.right: parent ? parent.right : undefined
            width: chip.implicitWidth * shrink
            height: root.chipHeight

            EffectChip {
                id: chip
                transformOrigin: Item.TopLeft
                scale: slot.shrink
                effect: ({ name: slot.name, color: slot.color, icon: slot.icon })
                strength: slot.strength
                showName: false
                fontSize: 18
                fontWeight: 600
            }
        }
    }
}
