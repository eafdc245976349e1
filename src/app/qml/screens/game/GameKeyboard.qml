import QtQuick
import Morvane

// The game screen's keys: one shortcut per key of the round's hotkeys, all
// switched off unless the screen is the page on top of a desktop. Shortcuts
// come before keyboard focus, so Tab steps through the pieces rather than
// through the controls.
Instantiator {
    id: keyboard

    required property GameRouteState round

    model: round.hotkeys

    delegate: Shortcut {
        required property int action
        required sequences
        required property bool repeats

        context: Qt.WindowShortcut
        enabled: keyboard.round.hotkeys.active
        // A held key acts once, as a held button does; a held arrow goes on
        // scrolling.
        autoRepeat: repeats
        onActivated: keyboard.round.hotkeys.trigger(action)
    }
}
