import QtQuick
import Morvane

// Where a new player types their name: large centred letters on a white
// field, outlined while it has the keyboard. The hint is drawn over an empty
// field; it never becomes the field's text.
Rectangle {
    id: root

    property alias text: input.text
    // Return or Enter was pressed in the field.
    signal submitted()
    readonly property alias input: input
    readonly property int maximumLength: 24

    implicitWidth: 600
    implicitHeight: input.implicitHeight + 24
    radius: 8
    color: Colors.paper
    border.width: input.activeFocus ? 4 : 0
    border.color: Colors.ink
    antialiasing: true

    TextInput {
        id: input
        objectName: "nameInput"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: root.maximumLength
        clip: true
        focus: true
        selectByMouse: true
        color: Colors.ink
        selectionColor: Colors.accent
        font.family: "Lexend"
        font.pixelSize: 36
        font.weight: 800
        // Return and Enter hand the name to the page, which takes it as its
        // button would.
        onAccepted: root.submitted()
    }

    GameText {
        objectName: "nameHint"
        anchors.centerIn: parent
        visible: input.text === "" && !input.preeditText
        text: "Player"
        color: Colors.inkFaint
        font.pixelSize: 36
        font.weight: 800
    }

    Component.onCompleted: input.forceActiveFocus()
    // A page hidden under the start-up loading page loses the focus; it comes
    // back when the page shows again.
    onVisibleChanged: {
        if (visible)
            input.forceActiveFocus();
    }
}
