import QtQuick
import Morvane

// Beside "New Round": the seed the next round plays with. Left empty the
// round is unpredictable, as ever; whatever is typed is checked by the menu's
// store, and its complaint shows under the field.
Item {
    id: root

    required property MenuRouteState menu
    readonly property alias input: input
    readonly property bool refused: menu.seedError !== ""

    // Enter, like pressing "New Round".
    signal submitted

    implicitWidth: 280
    implicitHeight: App.env.isDesktop ? 40 : 56

    Rectangle {
        id: box
        anchors.fill: parent
        radius: 8
        color: Colors.paper
        border.width: root.refused || input.activeFocus ? 2 : 0
        border.color: root.refused ? Colors.refused : Colors.ink
        antialiasing: true

        TextIcon {
            id: dice
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: ({ family: "FontAwesomeSolid", codePoint: 0xF522, text: "\uF522" })
            size: App.env.isDesktop ? 18 : 24
            color: input.text === "" ? Colors.inkFaint : Colors.ink
        }

        TextInput {
            id: input
            objectName: "seedInput"
            anchors.fill: parent
            anchors.leftMargin: dice.anchors.leftMargin + dice.width + 10
            anchors.rightMargin: 12
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            selectByMouse: true
            color: Colors.ink
            selectionColor: Colors.accent
            font.family: "Lexend"
            font.pixelSize: App.env.isDesktop ? 20 : 28
            font.weight: 600
            // The field owns its text; the menu's store reads every change.
            Component.onCompleted: text = root.menu.seedText
            onTextChanged: root.menu.seedText = text
            Keys.onReturnPressed: root.submitted()
            Keys.onEnterPressed: root.submitted()
        }

        GameText {
            objectName: "seedHint"
            anchors.left: input.left
            anchors.verticalCenter: parent.verticalCenter
            visible: input.text === "" && !input.preeditText
            text: "Random seed"
            color: Colors.inkFaint
            font.pixelSize: input.font.pixelSize
        }
    }

    GameText {
        objectName: "seedError"
        anchors.top: box.bottom
        anchors.topMargin: 4
        anchors.left: box.left
        visible: root.refused
        text: root.menu.seedError
        color: Colors.refused
        font.pixelSize: App.env.isDesktop ? 16 : 22
    }

    // A refused round sends the player back to the text at fault.
    Connections {
        target: root.menu
        function onSeedRefused() {
            input.forceActiveFocus();
        }
    }
}
