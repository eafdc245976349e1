import QtQuick
import Morvane

// A tile the king may step to, with the forecast of the turn with the king
// there: a green "Safe", the hit points it would lose, or a skull. On a
// drop tile, a green shield where the placement keeps the king alive. Both
// sit in the tile's bottom zone, which a free tile leaves empty.
Item {
    id: mark

    // The king's step (`step`), or the placement that saves it (`saves`).
    property bool step: false
    property int damage: 0
    property bool dies: false
    property bool saves: false
    property real textScale: 1

    readonly property var skull: ({ family: "FontAwesomeSolid", codePoint: 0xF54C, text: "\uF54C" })
    readonly property var shield: ({ family: "FontAwesomeSolid", codePoint: 0xF3ED, text: "\uF3ED" })
    readonly property color tone: dies ? Colors.danger : damage > 0 ? Colors.pawns : Colors.accent

    Item {
        id: zone
        readonly property rect area: BoardFit.hpZone(mark.width)
        x: area.x
        y: area.y
        width: area.width
        height: area.height
    }

    Rectangle {
        objectName: mark.step ? "stepForecast" : "savesKing"
        anchors.centerIn: zone
        width: Math.min(zone.width, row.implicitWidth + 10 * mark.textScale)
        height: Math.min(zone.height + 4, row.implicitHeight + 2)
        radius: height / 2
        color: mark.tone
        border.color: Colors.paper
        border.width: 1

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 3 * mark.textScale
            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: mark.dies || mark.saves
                icon: mark.dies ? mark.skull : mark.shield
                size: 13 * mark.textScale
                color: Colors.paper
            }
            GameText {
                objectName: "stepForecastText"
                anchors.verticalCenter: parent.verticalCenter
                visible: !mark.dies
                text: mark.saves ? qsTr("Saves king")
                                 : mark.damage > 0 ? "\u2212" + mark.damage : qsTr("Safe")
                color: Colors.paper
                font.pixelSize: 14 * mark.textScale
                font.weight: 800
            }
        }
    }
}
