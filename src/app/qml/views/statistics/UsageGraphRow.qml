import QtQuick
import QtQuick.Layouts
import Morvane

// A labelled row holding a usage graph across the rest of the width.
RowLayout {
    id: row

    property string label: ""
    default property alias graph: holder.data

    readonly property Item graphItem: holder.children.length > 0 ? holder.children[0] : null

    spacing: 16

    GameText {
        Layout.preferredWidth: 200
        text: row.label
    }
    Item {
        id: holder
        Layout.fillWidth: true
        Layout.preferredHeight: 24
    }

    onGraphItemChanged: {
        if (graphItem)
            graphItem.anchors.fill = holder;
    }
}
