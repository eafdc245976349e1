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
            objectName: "choice_" + model.label
            text: model.label
            selected: model.selected
            pressedAction: function () { buttons.choices.choose(index); }
        }
    }
}
