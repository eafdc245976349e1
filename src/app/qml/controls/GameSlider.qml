import QtQuick
import Morvane

// A value from 0 to 1 picked along a track. It draws the `value` it is given;
// the owner keeps the new value that `changedAction` reports and hands it
// back.
Item {
    id: root

    property real value: 0
    property var changedAction: null
    property var hoverAction: null
    property Component tooltip: null
    property bool selected: false
    property bool focused: false

    readonly property alias buttonState: controlState
    readonly property bool pressed: controlState.pressed
    readonly property bool hovered: controlState.hovered
    readonly property real thumbBorderWidth: pressed ? 4 : hovered ? 2 : 0

    // The value a pointer `x` units from the left edge asks for.
    function valueAt(x) {
        return ControlMath.sliderValue(x, width)
    }
    function report(x) {
        if (typeof changedAction === "function")
            changedAction(valueAt(x))
    }

    implicitWidth: 400
    implicitHeight: 48

    GameButtonState {
        tooltips: App.tooltip
        id: controlState
        item: root
        enabled: root.enabled && typeof root.changedAction === "function"
        tooltip: root.tooltip
        focused: root.focused
        onHover: hovered => { if (typeof root.hoverAction === "function") root.hoverAction(hovered) }
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 12
        radius: 2
        color: Colors.inkFaint
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * Math.max(0, Math.min(1, root.value))
        height: 12
        radius: 2
        color: Colors.ink
    }

    Item {
        id: thumb
        objectName: "thumb"
        x: (root.width - width) * Math.max(0, Math.min(1, root.value))
        y: 8
        width: 64
        height: 32

        BoxShadow {
            anchors.fill: parent
            blur: 40
            spread: 20
            radius: 4
        }
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Colors.paper
            border.color: Colors.ink
            border.width: root.thumbBorderWidth
            antialiasing: true
            Behavior on border.width { NumberAnimation { duration: 50 } }
        }
    }

    MouseArea {
        id: input
        anchors.fill: parent
        hoverEnabled: App.env.isDesktop
        cursorShape: Qt.PointingHandCursor
        preventStealing: true

        property real pressX: 0
        property bool dragged: false

        onPressed: mouse => {
            pressX = mouse.x
            dragged = false
            controlState.onTapDown()
            root.report(mouse.x)
        }
        onPositionChanged: mouse => {
            if (!pressed)
                return
            if (!dragged && Math.abs(mouse.x - pressX) >= Qt.styleHints.startDragDistance) {
                dragged = true
                if (!controlState.pressed)
                    controlState.onTapDown()
            }
            if (dragged)
                root.report(mouse.x)
        }
        onReleased: controlState.onTapUp()
        // A drag is not a tap.
        onClicked: if (!dragged) controlState.onTap()
        onCanceled: controlState.setPressed(false)
        onEntered: if (App.env.isDesktop) controlState.setHovered(true)
        onExited: if (controlState.hovered) controlState.setHovered(false)
        onEnabledChanged: if (!enabled && controlState.hovered) controlState.setHovered(false)
        Component.onDestruction: if (controlState.hovered) controlState.setHovered(false)
    }
}
