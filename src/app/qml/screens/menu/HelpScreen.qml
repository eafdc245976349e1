import QtQuick
import Morvane

// How the game is played, in four short sections that come in from
// alternate sides.
GameMenuScaffold {
    id: screen

    readonly property HelpModel sections: HelpModel {}
    // The game screen's keys; none on phones and tablets.
    readonly property HotkeyHelpModel keys: HotkeyHelpModel {}

    title: menu ? menu.titleOf(Pages.help) : ""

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

                    required property string key
                    required property string heading
                    required property var body
                    required property int index

                    objectName: "helpSection_" + key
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
                            text: entry.heading
                            font.pixelSize: 36
                            font.weight: 800
                        }
                        RichDescription {
                            objectName: "body"
                            width: parent.width
                            horizontalAlignment: Qt.AlignHCenter
                            spans: entry.body
                        }
                    }
                }
            }

            // After the sections, from the side that is next in turn.
            AnimatedEntry {
                objectName: "helpKeys"
                visible: screen.keys.count > 0
                alignment: (screen.sections.count % 2 === 0 ? Qt.AlignRight : Qt.AlignLeft)
                           | Qt.AlignVCenter
                width: column.width
                height: keysColumn.implicitHeight

                Column {
                    id: keysColumn
                    width: parent.width
                    spacing: 16

                    GameText {
                        objectName: "heading"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "Keyboard shortcuts"
                        font.pixelSize: 36
                        font.weight: 800
                    }
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 12

                        Repeater {
                            model: screen.keys

                            // The keys right-aligned in a fixed column, then what they do.
                            Row {
                                id: keyLine
                                objectName: "helpKeyLine"
                                required property string keys
                                required property string text

                                spacing: 24

                                Item {
                                    width: 220
                                    height: cap.height

                                    Rectangle {
                                        id: cap
                                        anchors.right: parent.right
                                        width: capText.implicitWidth + 24
                                        height: capText.implicitHeight + 12
                                        radius: 6
                                        color: Colors.paper
                                        border.width: 2
                                        border.color: Colors.ink

                                        GameText {
                                            id: capText
                                            objectName: "helpKey"
                                            anchors.centerIn: parent
                                            text: keyLine.keys
                                            font.pixelSize: 20
                                            font.weight: 700
                                        }
                                    }
                                }
                                GameText {
                                    objectName: "helpKeyText"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 420
                                    wrapMode: Text.Wrap
                                    text: keyLine.text
                                    font.pixelSize: 20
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
