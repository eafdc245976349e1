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

                    GameTextButton {
                        required property var model
                        objectName: "menuButton" + model.label.replace(/ /g, "")
                        text: model.label
                        pressedAction: function () { screen.menu.setScreen(model.key); }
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
