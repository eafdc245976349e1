import QtQuick
import Morvane

// The values an option can take, one raised button each, the one the
// working copy holds shown selected.
Flow {
    id: buttons

    property OptionChoicesModel choices: null

    spacing: 16

    Repeater {
        model: buttons.choices

        GameSurfaceButton {
            required property int index
            required property string label
            required selected
            objectName: "choice_" + label
            text: label
            pressedAction: function () { buttons.choices.choose(index); }
        }
    }
}
