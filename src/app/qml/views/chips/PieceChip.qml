import QtQuick
import Morvane

// A piece kind inside a text or a panel: its picture and name. The tooltip
// describes the kind and its traits.
GameChip {
    id: chip

    property PieceKind kind: null
    property real fontSize: 18
    property int fontWeight: 600

    color: Colors.ink
    content: Component {
        Row {
            spacing: 8

            PieceGraphic {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                graphic: chip.kind ? chip.kind.graphic : []
                // The picture keeps its own colours; only the outline copy
                // (where `ink` is not the chip colour) is one flat silhouette.
                color: Qt.colorEqual(ink, chip.color) ? "transparent" : ink
            }
            GameText {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.kind ? chip.kind.name : ""
                color: ink
                font.pixelSize: chip.fontSize
                font.weight: chip.fontWeight
            }
        }
    }
    // The card is loaded by address: its traits may show piece chips
    // themselves, and QML files may not name each other in a circle.
    tooltip: Component {
        Loader {
            Component.onCompleted: setSource(Qt.resolvedUrl("PieceTooltip.qml"), { kind: chip.kind })
        }
    }
}
