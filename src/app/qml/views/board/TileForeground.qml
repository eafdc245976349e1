import QtQuick
import QtQuick.Shapes
import Morvane

// What the active piece's moves would do to this tile: a box striped in the
// moves' colours, pulsing when a move is valid, and a row per move with its
// strength and icon.
Item {
    id: fg

    // [{color, strength, icon, invalid}]
    property var moves: []
    property bool pulse: false
    property bool pulseBorder: false

    readonly property real v: pulse ? App.animation.easedValue : 0

    visible: moves.length > 0
    opacity: visible ? 1 : 0
    scale: visible ? 1 : 0.8
    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    Item {
        id: box
        anchors.fill: parent
        anchors.margins: 2

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: "#44FFFFFF"
        }

        // Equal diagonal bands, one per move.
        Shape {
            anchors.fill: parent
            opacity: 0.45
            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    x1: 0; y1: 0
                    x2: box.width; y2: box.height
                    stops: bands.stops
                }
                startX: 4; startY: 0
                PathLine { x: box.width - 4; y: 0 }
                PathArc { x: box.width; y: 4; radiusX: 4; radiusY: 4 }
                PathLine { x: box.width; y: box.height - 4 }
                PathArc { x: box.width - 4; y: box.height; radiusX: 4; radiusY: 4 }
                PathLine { x: 4; y: box.height }
                PathArc { x: 0; y: box.height - 4; radiusX: 4; radiusY: 4 }
                PathLine { x: 0; y: 4 }
                PathArc { x: 4; y: 0; radiusX: 4; radiusY: 4 }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: "transparent"
            visible: fg.pulseBorder
            border.color: Qt.rgba(1, 1, 1, 0.5 + 0.5 * fg.v)
            border.width: 1 + 2 * fg.v
        }
    }

    QtObject {
        id: bands
        property list<GradientStop> stops
    }
    Component {
        id: stopComponent
        GradientStop {}
    }
    onMovesChanged: {
        for (let i = 0; i < bands.stops.length; ++i)
            bands.stops[i].destroy()
        const stops = []
        const n = moves.length
        for (let i = 0; i < n; ++i) {
            stops.push(stopComponent.createObject(bands, { position: i / n, color: moves[i].color }))
            stops.push(stopComponent.createObject(bands,
                                                  { position: (i + 1) / n - 0.0001, color: moves[i].color }))
        }
        bands.stops = stops
    }

    // The moves' rows, fitted into the tile.
    Item {
        anchors.fill: parent
        anchors.margins: 8

        ComplexShadow {
            id: rows
            anchors.centerIn: parent
            scale: Math.min(1, parent.width / Math.max(1, implicitWidth),
                            parent.height / Math.max(1, implicitHeight))
            shadowColor: "#FFFFFFFF"
            offsetX: 1
            offsetY: 1
            content: Column {
                spacing: 2
                Repeater {
                    model: fg.moves
                    Row {
                        required property var modelData
                        readonly property color ink: shadowCopy ? shadowColor : modelData.color
                        spacing: 4
                        Text {
                            visible: modelData.strength !== 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.strength
                            font.family: "Lexend"
                            font.pixelSize: 20
                            font.weight: 700
                            lineHeight: 1
                            color: parent.ink
                        }
                        TextIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: modelData.icon
                            size: 20
                            color: parent.ink
                        }
                    }
                }
            }
        }
    }
}
