import QtQuick
import QtQuick.Layouts
import Morvane

// The bottom page of the menu route: the title, the way to every screen, and
// the player's name.
GameMenuScaffold {
    id: screen

    readonly property var entries: [
        { text: "New Round", screen: "game" },
        { text: "Catalog", screen: "catalog" },
        { text: "Achievements", screen: "achievements" },
        { text: "Statistics", screen: "statistics" },
        { text: "Options", screen: "options" },
        { text: "Credits", screen: "credits" },
        { text: "Help", screen: "help" }
    ]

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
                    model: screen.entries

                    GameTextButton {
                        required property var modelData
                        objectName: "menuButton" + modelData.text.replace(" ", "")
                        text: modelData.text
                        pressedAction: function () { screen.menu.setScreen(modelData.screen); }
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
