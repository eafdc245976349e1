import QtQuick
import Morvane

// The tooltip of a control that has a key: what it does, and the key.
GameTooltip {
    required property GameHotkeys hotkeys
    required property int action

    title: hotkeys.title(action)
    body: hotkeys.hint(action)
}
