import QtQuick
import Morvane

// How the game is played, in four short sections that come in from
// alternate sides.
GameMenuScaffold {
    id: screen

    readonly property HelpModel sections: HelpModel {}

    title: menu ? menu.titleOf("help") : ""

    Item {
        id: page

        implicitHeight: column.implicitHeight

        Column {
            id: column
            width: page.width
            spacing: 48

            Repeater {
                model: screen.sections

                AnimatedEntry {
                    id: entry

                    required property var model
                    required property int index

                    objectName: "helpSection_" + model.key
                    // The first from the right, then each from the other side.
                    alignment: (index % 2 === 0 ? Qt.AlignRight : Qt.AlignLeft) | Qt.AlignVCenter
                    width: column.width

                    Column {
                        width: entry.width
                        spacing: 16

                        GameText {
                            objectName: "heading"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: entry.model.heading
                            font.pixelSize: 36
                            font.weight: 800
                        }
                        RichDescription {
                            objectName: "body"
                            width: parent.width
                            horizontalAlignment: Qt.AlignHCenter
                            spans: entry.model.body
                        }
                    }
                }
            }
        }
    }
}
