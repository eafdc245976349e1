import QtQuick
import Morvane

// The first page a new player sees: it asks for a name and makes the profile.
GameScaffold {
    id: screen

    readonly property alias nameField: field
    readonly property bool canContinue: App.playerSave.isValidName(field.text)

    function submit() {
        // The store refuses while a profile is being written, so a second
        // press during the wait makes no second profile.
        if (!App.playerSave.isSaving)
            App.playerSave.createSave(field.text);
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(600, parent.width - 64)
        spacing: 32

        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "What is your name?"
            font.pixelSize: 36
            font.weight: 800
        }

        PlayerNameTextField {
            id: field
            objectName: "nameField"
            width: parent.width
            // As the button: refused while the name cannot be taken.
            onSubmitted: if (screen.canContinue) screen.submit()
        }

        GameSurfaceButton {
            objectName: "continueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Continue"
            pressedAction: screen.canContinue ? screen.submit : null
        }

        GameText {
            objectName: "unreadableSaveNote"
            visible: App.playerSave.hasUnreadableSave
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // Without a place it could not be moved yet; the first save
            // moves it aside before writing.
            text: App.playerSave.unreadableKeptAs.length > 0
                  ? "Your earlier save file could not be read, so it was kept as "
                    + App.playerSave.unreadableKeptAs + " and a new profile will be started."
                  : "Your earlier save file could not be read; it will be kept aside"
                    + " when your new profile is saved."
            color: Colors.inkSoft
            font.pixelSize: 16
            font.weight: 500
        }
    }
}
