import QtQuick
import Morvane

// An effect kind inside a text or a panel: its strength, when there is one,
// its icon and, unless told otherwise, its name, in the effect's colour. The
// tooltip tells whom it targets and what it does.
GameChip {
    id: chip

    // An effect map (Content.effect, a rich text token, a piece's effect row)
    // or an effect's name.
    property var effect: null
    // undefined for none.
    property var strength: undefined
    property bool showName: true
    property real fontSize: 18
    property int fontWeight: 600

    readonly property var info: typeof effect === "string" ? Content.effect(effect) : (effect || {})
    readonly property bool hasStrength: strength !== undefined && strength !== null

    color: info.color !== undefined ? info.color : Colors.ink
    content: Component {
        Row {
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.hasStrength
                text: chip.hasStrength ? chip.strength : ""
                color: ink
                font.pixelSize: chip.fontSize
                font.weight: 700
            }
            Item {
                visible: chip.hasStrength
                width: 4
                height: 1
            }
            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: chip.info.icon || null
                size: chip.fontSize
                color: ink
            }
            Item {
                visible: chip.showName
                width: 8
                height: 1
            }
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.showName
                text: chip.info.name || ""
                color: ink
                font.pixelSize: chip.fontSize
                font.weight: chip.fontWeight
            }
        }
    }
    // The card is loaded by address: its description shows effect chips
    // itself, and QML files may not name each other in a circle.
    tooltip: Component {
        Loader {
            Component.onCompleted: setSource(Qt.resolvedUrl("EffectTooltip.qml"), {
                // Tokens and a piece's rows name the effect without describing it.
                effect: chip.info.description !== undefined ? chip.info
                                                            : Content.effect(chip.info.name)
            })
        }
    }
}
