import QtQuick
import Morvane

// The title row of a chip's tooltip card: what the card is about on the left
// (its children, 8 apart), what kind of thing that is on the right, in grey.
Item {
    id: title

    property string kindLabel: ""
    default property alias content: lead.data

    implicitWidth: lead.implicitWidth + 8 + label.implicitWidth
    implicitHeight: Math.max(lead.implicitHeight, label.implicitHeight)

    Row {
        id: lead
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
    GameText {
        id: label
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: title.kindLabel
        color: Colors.inkFaint
    }
}
