import QtQuick
import Morvane

// Brings its child in when it first shows: a slide from `alignment` ×
// `distance` that overshoots a little before settling, under a fade over the
// first half. With screen transitions switched off only the fade is left.
Item {
    id: root

    // Where the child comes from: Qt.AlignLeft / Qt.AlignRight and
    // Qt.AlignTop / Qt.AlignBottom, combined; a centred axis does not move.
    property int alignment: Qt.AlignTop | Qt.AlignHCenter
    property real distance: 100
    property int duration: 300
    property int easingType: Easing.OutBack

    readonly property real directionX: (alignment & Qt.AlignLeft) ? -1
                                       : (alignment & Qt.AlignRight) ? 1 : 0
    readonly property real directionY: (alignment & Qt.AlignTop) ? -1
                                       : (alignment & Qt.AlignBottom) ? 1 : 0
    readonly property real offsetX: slide.x
    readonly property real offsetY: slide.y
    readonly property real contentOpacity: holder.opacity

    default property alias content: holder.data

    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0

    Item {
        id: holder
        anchors.fill: parent
        opacity: 0
        transform: Translate { id: slide }
    }

    Component.onCompleted: {
        if (App.options.screenTransitions) {
            slideIn.from = Qt.point(directionX * distance, directionY * distance)
            slideIn.start()
        }
        fadeIn.start()
    }

    // Translate's x and y move together.
    ParallelAnimation {
        id: slideIn
        property point from
        NumberAnimation {
            target: slide; property: "x"
            from: slideIn.from.x; to: 0
            duration: root.duration; easing.type: root.easingType
        }
        NumberAnimation {
            target: slide; property: "y"
            from: slideIn.from.y; to: 0
            duration: root.duration; easing.type: root.easingType
        }
    }

    NumberAnimation {
        id: fadeIn
        target: holder
        property: "opacity"
        from: 0
        to: 1
        duration: root.duration / 2
        // The standard ease-out curve.
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
    }
}
