import QtQuick
import Morvane

// Who made the game and its assets: the title, then one credit after the
// other, coming in from alternate sides.
GameMenuScaffold {
    id: screen

    readonly property CreditsModel credits: CreditsModel {}

    title: menu ? menu.titleOf(Pages.credits) : ""

    Item {
        id: page

        implicitHeight: column.implicitHeight

        Column {
            id: column
            width: page.width
            spacing: 48

            AnimatedEntry {
                anchors.horizontalCenter: parent.horizontalCenter
                alignment: Qt.AlignTop | Qt.AlignHCenter

                GameTitle {}
            }

            Repeater {
                model: screen.credits

                AnimatedEntry {
                    id: entry

                    required property string key
                    required property string heading
                    required property var names
                    required property int index

                    objectName: "credit_" + key
                    // The first from the left, then each from the other side.
                    alignment: (index % 2 === 0 ? Qt.AlignLeft : Qt.AlignRight) | Qt.AlignVCenter
                    width: column.width

                    Column {
                        width: entry.width
                        spacing: 8

                        GameText {
                            objectName: "heading"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: entry.heading
                            font.pixelSize: 24
                            font.weight: 600
                        }

                        Repeater {
                            model: entry.names

                            Column {
                                required property var modelData
                                width: parent.width

                                GameText {
                                    objectName: "name"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: modelData.name
                                    font.pixelSize: 36
                                    font.weight: 800
                                }
                                GameText {
                                    objectName: "note"
                                    width: parent.width
                                    visible: modelData.note !== ""
                                    horizontalAlignment: Text.AlignHCenter
                                    text: modelData.note
                                    color: Colors.inkMuted
                                    font.pixelSize: 16
                                    font.weight: 500
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
