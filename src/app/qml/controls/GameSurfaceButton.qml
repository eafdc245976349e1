import QtQuick
import Morvane

// The raised button most screens are made of. Its content (the `text`, the
// `icon`, or child items) is scaled to fit inside the inset; child items draw
// themselves in `contentColor`.
Item {
    id: root

    property var pressedAction: null
    property var hoverAction: null
    property Component tooltip: null
    property bool selected: false
    property bool focused: false

    property color foregroundColor: Colors.ink
    property color backgroundColor: Colors.paper
    property bool square: false
    property bool shadow: false
    property string text: ""
    property var icon: null

    property real radius: 8
    property real topLeftRadius: radius
    property real topRightRadius: radius
    property real bottomLeftRadius: radius
    property real bottomRightRadius: radius

    property real leftInset: App.env.isDesktop ? 16 : 24
    property real rightInset: leftInset
    property real topInset: App.env.isDesktop ? 8 : 12
    property real bottomInset: topInset

    default property alias content: holder.data

    readonly property alias buttonState: controlState
    readonly property bool pressed: controlState.pressed
    readonly property bool hovered: controlState.hovered
    readonly property bool active: controlState.enabled

    readonly property color contentColor: active ? foregroundColor
                                                 : ControlMath.faded(foregroundColor, 0.5)
    readonly property color fillColor: !active ? ControlMath.mix(backgroundColor, foregroundColor, 0.05)
        : hovered && !pressed ? ControlMath.mix(backgroundColor, Colors.accent, 0.05)
        : backgroundColor
    readonly property real borderWidth: !active ? 0 : pressed ? 4 : (hovered || selected) ? 2 : 0

    readonly property real areaWidth: width - leftInset - rightInset
    readonly property real areaHeight: height - topInset - bottomInset
    readonly property real contentScale: {
        if (holder.implicitWidth <= 0 || holder.implicitHeight <= 0)
            return 1
        return Math.max(0, Math.min(areaWidth / holder.implicitWidth,
                                    areaHeight / holder.implicitHeight))
    }

    implicitHeight: App.env.isDesktop ? 48 : 64
    implicitWidth: square ? height
        : leftInset + rightInset + (holder.implicitHeight > 0
            ? holder.implicitWidth * (implicitHeight - topInset - bottomInset) / holder.implicitHeight
            : 0)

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

    BoxShadow {
        anchors.fill: parent
        visible: root.shadow
        blur: 10
        spread: 5
        radius: root.radius
    }

    RoundedBox {
        anchors.fill: parent
        color: root.fillColor
        borderColor: root.contentColor
        borderWidth: root.borderWidth
        topLeftRadius: root.topLeftRadius
        topRightRadius: root.topRightRadius
        bottomLeftRadius: root.bottomLeftRadius
        bottomRightRadius: root.bottomRightRadius

        Behavior on color { ColorAnimation { duration: 50 } }
        Behavior on borderColor { ColorAnimation { duration: 50 } }
        Behavior on borderWidth { NumberAnimation { duration: 50 } }
    }

    // The inset is measured from the outer edge, so a thicker border eats into
    // it instead of pushing the content.
    Item {
        id: area
        anchors.fill: parent
        anchors.leftMargin: root.leftInset
        anchors.rightMargin: root.rightInset
        anchors.topMargin: root.topInset
        anchors.bottomMargin: root.bottomInset

        Row {
            id: holder
            anchors.centerIn: parent
            scale: root.contentScale

            Row {
                spacing: 8

                TextIcon {
                    visible: root.icon !== null && root.icon !== undefined
                    anchors.verticalCenter: parent.verticalCenter
                    icon: root.icon
                    size: 28
                    color: root.contentColor
                    Behavior on color { ColorAnimation { duration: 50 } }
                }
                Text {
                    visible: root.text !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.text
                    font.pixelSize: 28
                    font.weight: Font.DemiBold
                    color: root.contentColor
                    Behavior on color { ColorAnimation { duration: 50 } }
                }
            }
        }
    }

    ButtonInput {
        anchors.fill: parent
        buttonState: controlState
    }
}
