import QtQuick
import Morvane

// A player piece's rank badge: the tier letter in the tier colour over one
// "+" per point of experience, with a dark outline shadow.
ComplexShadow {
    id: rank

    property PieceKind kind: null
    property int xp: 0
    property bool showMarks: true

    readonly property string letter: kind ? kind.rankLetter : ""
    readonly property color rankColor: kind ? kind.rankColor : "transparent"
    readonly property string marks: showMarks && xp > 0 ? "+".repeat(xp) : ""

    shadowColor: Colors.ink
    offsetX: 2
    offsetY: 2
    content: Component {
        Column {
            GameText {
                objectName: "rankLetter"
                text: rank.letter
                color: shadowCopy ? shadowColor : rank.rankColor
                font.pixelSize: 20
                font.weight: 800
                lineHeight: 1
            }
            GameText {
                objectName: "rankMarks"
                visible: text !== ""
                text: rank.marks
                color: shadowCopy ? shadowColor : rank.rankColor
                font.pixelSize: 20
                font.weight: 800
                lineHeight: 0.75
            }
        }
    }
}
