import QtQuick
import Morvane

// The card of a piece chip: the kind's description and its traits.
GameTooltip {
    id: card

    property PieceKind kind: null

    titleComponent: Component {
        TooltipTitle {
            kindLabel: "Piece"
            PieceGraphic {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                graphic: card.kind ? card.kind.graphic : []
            }
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                text: card.kind ? card.kind.name : ""
            }
        }
    }
    bodyComponent: Component {
        Column {
            spacing: 8

            GameText {
                width: parent.width
                text: card.kind ? card.kind.description : ""
                wrapMode: Text.Wrap
                font.pixelSize: 16
                font.weight: 500
            }
            RichDescription {
                width: parent.width
                visible: spans.length > 0
                spans: card.kind ? card.kind.traits : []
                fontSize: 16
                fontWeight: 500
            }
        }
    }
}
