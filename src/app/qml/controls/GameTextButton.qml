import QtQuick
import Morvane

// A bare word that acts as a button: it darkens and grows under the pointer
// and shrinks a little while pressed.
Item {
    id: root

    property var pressedAction: null
    property var hoverAction: null
    property Component tooltip: null
    property bool selected: false
    property bool focused: false
    property string text: ""

    readonly property alias buttonState: controlState
    readonly property bool pressed: controlState.pressed
    readonly property bool hovered: controlState.hovered
    readonly property bool active: controlState.enabled

    readonly property real textOpacity: !active ? 0.25 : (pressed || hovered || selected) ? 1 : 0.75
    readonly property real textSize: (pressed ? 31 : (hovered || selected) ? 34 : 28)
                                     * (App.env.isDesktop ? 1 : 1.5)

    // The width at rest: what grows under the pointer takes no room from
    // what stands beside the button.
    readonly property real restWidth: restMetrics.advanceWidth

    implicitHeight: App.env.isDesktop ? 48 : 64
    implicitWidth: label.implicitWidth

    TextMetrics {
        id: restMetrics
        font.family: label.font.family
        font.weight: Font.DemiBold
        font.pixelSize: 28 * (App.env.isDesktop ? 1 : 1.5)
        text: root.text
    }

    GameButtonState {
        tooltips: App.tooltip
        id: controlState
        item: root
        enabled: root.enabled && typeof root.pressedAction === "function"
        hasAction: typeof root.pressedAction === "function"
        tooltip: root.tooltip
        focused: root.focused
        onActivated: root.pressedAction()
        onHover: hovered => { if (typeof root.hoverAction === "function") root.hoverAction(hovered) }
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        font.weight: Font.DemiBold
        font.pixelSize: root.textSize
        color: ControlMath.faded(Colors.ink, root.textOpacity)
        Behavior on font.pixelSize { NumberAnimation { duration: 25 } }
        Behavior on color { ColorAnimation { duration: 25 } }
    }

    ButtonInput {
        anchors.fill: parent
        buttonState: controlState
    }
}
