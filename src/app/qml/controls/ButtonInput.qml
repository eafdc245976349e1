import QtQuick
import Morvane

// The pointer side of a game control: turns the mouse or a finger into the
// calls of its GameButtonState.
MouseArea {
    id: input

    required property GameButtonState buttonState

    hoverEnabled: App.env.isDesktop
    cursorShape: Qt.PointingHandCursor

    onPressed: buttonState.onTapDown()
    onReleased: buttonState.onTapUp()
    onClicked: buttonState.onTap()
    onCanceled: buttonState.setPressed(false)
    // A finger has no hover: touching a control only presses it (the mouse
    // area reports an entry on every press), and its tooltip waits for a hold.
    onEntered: if (App.env.isDesktop) buttonState.setHovered(true)
    onExited: if (buttonState.hovered) buttonState.setHovered(false)

    // A control switched off under the pointer gets no exit event, and one
    // that goes away while hovered must still take its tooltip with it.
    onEnabledChanged: if (!enabled && buttonState.hovered) buttonState.setHovered(false)
    Component.onDestruction: if (buttonState.hovered) buttonState.setHovered(false)
}
