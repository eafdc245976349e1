import QtQuick
import Morvane

// One paragraph of a content description (effects, traits, turns,
// achievements): words in the given style, bold runs in the heaviest weight,
// effect and piece kinds as chips centred on their line. RichText decides the
// words, spaces, full stops and line breaks; the flow wraps them at the width.
InlineFlow {
    id: root

    // Span maps, as the content models give them.
    property var spans: []
    property real fontSize: 18
    property int fontWeight: 600
    property color color: Colors.ink

    readonly property var tokens: RichText.tokens(spans || [])

    spacing: space.advanceWidth

    TextMetrics {
        id: space
        font.family: "Lexend"
        font.pixelSize: root.fontSize
        font.weight: root.fontWeight
        text: " "
    }

    Repeater {
        model: root.tokens

        Loader {
            required property var modelData
            // In scope of the loaded token.
            readonly property var token: modelData

            InlineFlow.stickToPrevious: modelData.glue
            InlineFlow.breakBefore: modelData.newLine
            sourceComponent: modelData.kind === "effect" ? effectToken
                             : modelData.kind === "piece" ? pieceToken
                             : modelData.kind === "strut" ? strutToken
                             : wordToken
        }
    }

    Component {
        id: wordToken
        GameText {
            text: token.text
            color: root.color
            font.pixelSize: root.fontSize
            font.weight: token.bold ? 900 : root.fontWeight
        }
    }
    Component {
        id: effectToken
        EffectChip {
            effect: token
            strength: token.strength
            fontSize: root.fontSize
            fontWeight: root.fontWeight
        }
    }
    Component {
        id: pieceToken
        PieceChip {
            kind: Content.pieceKind(token.name)
            fontSize: root.fontSize
            fontWeight: root.fontWeight
        }
    }
    // Keeps a line after a break at least a font size tall.
    Component {
        id: strutToken
        Item {
            width: 0
            height: root.fontSize
        }
    }
}
