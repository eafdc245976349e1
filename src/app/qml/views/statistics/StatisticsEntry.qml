import QtQuick
import QtQuick.Layouts
import Morvane

// One counter: its label, a rule across the gap, and the count in heavy
// type at the right.
RowLayout {
    id: entry

    property string label: ""
    property var value: 0

    spacing: 12

    GameText {
        text: entry.label
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        implicitHeight: 2
        radius: 2
        color: Colors.paper
    }
    GameText {
        objectName: "value"
        text: String(entry.value)
        font.weight: 900
    }
}
