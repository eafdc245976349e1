import QtQuick
import Morvane

// The game's name as the main menu shows it: the pawn as tall as the block,
// then the name in capitals over the name spread out to the same width.
Row {
    id: root

    spacing: 16

    TextIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: height * 0.75
        height: lines.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        icon: ({ family: "FontAwesomeSolid", codePoint: 0xF443, text: "\uF443" })
        size: lines.height * 0.85
    }

    Column {
        id: lines

        GameText {
            id: capitals
            text: "MORVANE"
            font.pixelSize: 84
            font.weight: 700
            lineHeight: 0.9
        }

        GameText {
            id: name
            readonly property int gaps: text.length - 1
            text: "Morvane"
            font.pixelSize: 48
            font.weight: 400
            // Spread so that its last letter ends under the last capital.
            font.letterSpacing: gaps > 0 ? Math.max(0, (capitals.implicitWidth - natural.advanceWidth)
                                                       / gaps) : 0
            width: capitals.implicitWidth
        }

        TextMetrics {
            id: natural
            font.family: name.font.family
            font.pixelSize: name.font.pixelSize
            font.weight: name.font.weight
            text: name.text
        }
    }
}
