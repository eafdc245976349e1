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

            required property var model

            readonly property real shrink: chip.implicitHeight > 0 ? root.chipHeight / chip.implicitHeight
                                                                   : 0

            anchors.right: parent ? parent.right : undefined
            width: chip.implicitWidth * shrink
            height: root.chipHeight

            EffectChip {
                id: chip
                transformOrigin: Item.TopLeft
                scale: slot.shrink
                effect: ({ name: slot.model.name, color: slot.model.color, icon: slot.model.icon })
                strength: slot.model.strength
                showName: false
                fontSize: 18
                fontWeight: 600
            }
        }
    }
}
