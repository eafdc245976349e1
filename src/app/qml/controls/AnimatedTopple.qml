import QtQuick

// Leans its child: rotated by 5° and grown by 14 % per unit of strength. The
// strength moves linearly to each new target over `duration`, starting from 0
// when the view first shows.
Item {
    id: root

    property real strength: 0
    property int duration: 50
    property real currentStrength: 0

    readonly property real angle: currentStrength * 5
    readonly property real magnification: 1 + 0.14 * currentStrength

    default property alias content: holder.data

    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0

    function follow() {
        animation.stop()
        animation.from = currentStrength
        animation.to = strength
        animation.start()
    }
    onStrengthChanged: follow()
    Component.onCompleted: follow()

    NumberAnimation {
        id: animation
        target: root
        property: "currentStrength"
        duration: root.duration
        easing.type: Easing.Linear
    }

    Item {
        id: holder
        anchors.fill: parent
        rotation: root.angle
        scale: root.magnification
    }
}
