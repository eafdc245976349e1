import QtQuick
import Morvane

// A round button holding one icon glyph, which leans back while pressed and
// forward while hovered.
Item {
    id: root

    property var pressedAction: null
    property var hoverAction: null
    property Component tooltip: null
    property bool selected: false
    property bool focused: false
    property var icon: null

    readonly property alias buttonState: controlState
    readonly property bool pressed: controlState.pressed
    readonly property bool hovered: controlState.hovered
    readonly property bool active: controlState.enabled

    readonly property color iconColor: active ? Colors.ink : Colors.inkDisabled
    readonly property color fillColor: active && (pressed || selected) ? Colors.inkPressed : "transparent"
    readonly property real toppleStrength: !active ? 0 : pressed ? -1 : hovered ? 1 : 0

    implicitWidth: App.env.isDesktop ? 48 : 64
    implicitHeight: implicitWidth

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

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.fillColor
        antialiasing: true
        Behavior on color { ColorAnimation { duration: 50 } }
    }

    AnimatedTopple {
        id: topple
        anchors.fill: parent
        anchors.margins: 8
        strength: root.toppleStrength
        duration: 50

        TextIcon {
            anchors.centerIn: parent
            icon: root.icon
            size: App.env.isDesktop ? 24 : 32
            color: root.iconColor
        }
    }

    ButtonInput {
        anchors.fill: parent
        buttonState: controlState
    }
}
