import QtQuick
import Morvane

// A small tinted tag standing for something inside a text or a panel (an
// effect, a piece kind, an achievement). It answers the pointer like every
// game control (sounds, tooltip) but has no action of its own.
//
// `content` is drawn twice, a white copy 1 unit down and right under the real
// one, so it stands out on any tint; it paints itself in `ink`, which is the
// chip colour, or white in the copy.
Item {
    id: chip

    property color color: Colors.ink
    property Component content: null
    property Component tooltip: null
    property var hoverAction: null

    readonly property alias buttonState: controlState
    readonly property bool pressed: controlState.pressed
    readonly property bool hovered: controlState.hovered
    readonly property real horizontalInset: 8
    readonly property real verticalInset: App.env.isDesktop ? 2 : 8

    implicitWidth: shadowed.implicitWidth + 2 * horizontalInset
    implicitHeight: shadowed.implicitHeight + 2 * verticalInset

    GameButtonState {
        tooltips: App.tooltip
        id: controlState
        item: chip
        enabled: true
        tooltip: chip.tooltip
        onHover: hovered => { if (typeof chip.hoverAction === "function") chip.hoverAction(hovered) }
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: ControlMath.faded(chip.color, 0.2)
        border.color: chip.color
        border.width: chip.hovered || chip.pressed ? 2 : 0
        antialiasing: true
        Behavior on color { ColorAnimation { duration: 100 } }
        Behavior on border.width { NumberAnimation { duration: 100 } }
    }

    ComplexShadow {
        id: shadowed
        x: chip.horizontalInset
        y: chip.verticalInset
        shadowColor: Colors.paper
        offsetX: 1
        offsetY: 1
        content: Loader {
            sourceComponent: chip.content
            readonly property color ink: shadowCopy ? shadowColor : chip.color
        }
    }

    ButtonInput {
        anchors.fill: parent
        buttonState: controlState
    }
}
