import QtQuick
import QtQuick.Layouts
import Morvane

// One setting: its name and its control. On desktop the names stand in a
// column of their own left of the controls; on touch screens, above them.
GridLayout {
    id: row

    property string label: ""
    default property alias control: holder.data

    readonly property Item controlItem: holder.children.length > 0 ? holder.children[0] : null

    columns: App.env.isDesktop ? 2 : 1
    columnSpacing: 16
    rowSpacing: 8

    GameText {
        Layout.preferredWidth: App.env.isDesktop ? 280 : -1
        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
        text: row.label
    }

    Item {
        id: holder
        Layout.fillWidth: true
        Layout.preferredHeight: row.controlItem ? row.controlItem.implicitHeight : 0
    }

    onControlItemChanged: {
        if (controlItem)
            controlItem.width = Qt.binding(() => holder.width);
    }
}
