import QtQuick
import QtQuick.Layouts
import Morvane

// The bottom page of the menu route: the title, the way to every screen, and
// the player's name.
GameMenuScaffold {
    id: screen

    ColumnLayout {
        spacing: 0

        AnimatedEntry {
            alignment: Qt.AlignTop | Qt.AlignLeft
            Layout.alignment: Qt.AlignLeft

            GameTitle {}
        }

        AnimatedEntry {
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.topMargin: 32

            Column {
                Repeater {
                    model: screen.menu ? screen.menu.screens : null

                    // The seed field stands beside its button, so the column
                    // keeps the buttons where they always were.
                    Row {
                        id: entry

                        required property string key
                        required property string label
                        required property bool takesSeed
                        required property string detail

                        function open() {
                            screen.menu.setScreen(entry.key);
                        }

                        spacing: 24

                        // As wide as the button at rest, so the field beside
                        // it stays put while the button grows under the pointer.
                        Item {
                            width: button.restWidth
                            height: button.height
                            GameTextButton {
                                id: button
                                objectName: "menuButton" + entry.label.replace(/ /g, "")
                                text: entry.label
                                pressedAction: entry.open
                            }
                        }
                        Loader {
                            objectName: "seedFieldHolder"
                            anchors.verticalCenter: parent.verticalCenter
                            active: entry.takesSeed
                            sourceComponent: RoundSeedField {
                                objectName: "seedField"
                                menu: screen.menu
                                onSubmitted: entry.open()
                            }
                        }
                        GameText {
                            objectName: "menuDetail" + entry.label.replace(/ /g, "")
                            anchors.verticalCenter: parent.verticalCenter
                            visible: entry.detail !== ""
                            text: entry.detail
                            color: Colors.inkMuted
                            font.pixelSize: 20
                        }
                    }
                }

                // Leaving sits apart, so it is not hit on the way to Help.
                Item {
                    width: 1
                    height: 24
                    visible: App.env.isDesktop
                }
                GameTextButton {
                    objectName: "menuButtonExit"
                    visible: App.env.isDesktop
                    text: "Exit"
                    pressedAction: function () { App.exitGame(); }
                }
            }
        }

        // A kept round or a replay that could not be used, and where it went.
        RowLayout {
            Layout.topMargin: 16
            Layout.maximumWidth: 720
            visible: App.rounds.notice !== ""
            spacing: 8
            GameText {
                objectName: "roundNotice"
                Layout.fillWidth: true
                Layout.maximumWidth: 680
                text: App.rounds.notice
                wrapMode: Text.Wrap
                color: Colors.danger
            }
            GameIconButton {
                objectName: "dismissRoundNotice"
                Layout.alignment: Qt.AlignTop
                icon: ({ family: "FontAwesomeSolid", codePoint: 0xF00D, text: "\uF00D" })
                pressedAction: function () { App.rounds.dismissNotice(); }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        AnimatedEntry {
            alignment: Qt.AlignBottom | Qt.AlignRight
            Layout.alignment: Qt.AlignRight

            Row {
                objectName: "greeting"
                GameText {
                    text: "Welcome, "
                }
                GameText {
                    objectName: "playerName"
                    text: App.playerSave.playerName
                    font.weight: 900
                }
            }
        }
    }
}
