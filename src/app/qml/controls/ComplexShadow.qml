import QtQuick
import Morvane

// Draws `content` twice: a shadow copy shifted by the offset, then the
// original over it. The copy is told it is one, so the view paints every part
// in the shadow colour, for example:
//   Text { color: shadowCopy ? shadowColor : Colors.pawns }
// (`shadowCopy` and `shadowColor` are in scope inside `content`.)
Item {
    id: root

    property Component content: null
    property color shadowColor: Colors.ink
    property real offsetX: 2
    property real offsetY: 2

    implicitWidth: original.implicitWidth
    implicitHeight: original.implicitHeight

    Loader {
        x: root.offsetX
        y: root.offsetY
        sourceComponent: root.content
        readonly property bool shadowCopy: true
        readonly property color shadowColor: root.shadowColor
    }
    Loader {
        id: original
        sourceComponent: root.content
        readonly property bool shadowCopy: false
        readonly property color shadowColor: root.shadowColor
    }
}
