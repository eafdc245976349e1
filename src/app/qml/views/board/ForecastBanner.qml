import QtQuick
import Morvane

// The coming turn in words while it is planned: the king's fate, then the
// hovered or picked piece's, then what the dragged piece would change on the
// tile under the pointer. It stands at the top of the board's clear space
// and lets the pointer through.
Rectangle {
    id: banner

    required property BoardModel board

    readonly property var lines: [board.kingForecast, board.pieceForecast, board.dropForecast]
                                 .filter(line => line.length > 0)

    width: Math.min(column.implicitWidth + 24, maxWidth)
    property real maxWidth: 600
    height: column.implicitHeight + 12
    radius: 8
    color: ControlMath.faded(Colors.ink, 0.78)
    border.color: board.kingForecastLevel === 2 ? Colors.danger
                : board.kingForecastLevel === 1 ? Colors.pawns : Colors.accent
    border.width: 2

    Column {
        id: column
        anchors.centerIn: parent
        width: banner.maxWidth - 24
        spacing: 2
        Repeater {
            model: banner.lines
            GameText {
                required property string modelData
                required property int index
                objectName: "forecastLine" + index
                width: Math.min(implicitWidth, column.width)
                anchors.horizontalCenter: parent.horizontalCenter
                text: modelData
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Colors.paper
                font.pixelSize: 17
                font.weight: index === 0 ? 700 : 500
            }
        }
    }
}
