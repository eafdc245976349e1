import QtQuick
import Morvane

// Why a drop or a press of the player was refused, where the pointer was: a
// small label just above that point, kept inside the screen, which fades
// after two seconds. The words are the controller's.
Item {
    id: layer

    required property GameRouteState round

    // The label's life: shown at once, held, then faded.
    readonly property int holdMs: 1700
    readonly property int fadeMs: 300

    Connections {
        target: layer.round.screen
        function onRefusedAt(reason, at) {
            const here = layer.mapFromItem(null, at.x, at.y)
            label.text = reason
            label.anchorX = here.x
            label.anchorY = here.y
            fade.stop()
            label.opacity = 1
            hold.restart()
        }
    }

    Timer {
        id: hold
        interval: layer.holdMs
        onTriggered: fade.start()
    }

    NumberAnimation {
        id: fade
        target: label
        property: "opacity"
        to: 0
        duration: layer.fadeMs
    }

    Rectangle {
        id: label
        objectName: "pointerRefusal"

        property alias text: words.text
        property real anchorX: 0
        property real anchorY: 0

        visible: opacity > 0
        opacity: 0
        width: words.implicitWidth + 24
        height: words.implicitHeight + 12
        // Above the point, clear of the pointer and the piece it dropped.
        x: Math.max(8, Math.min(layer.width - width - 8, anchorX - width / 2))
        y: anchorY - height - 28 < 8 ? anchorY + 28 : anchorY - height - 28
        radius: 8
        color: Colors.paper
        border.color: Colors.danger
        border.width: 2

        GameText {
            id: words
            objectName: "pointerRefusalText"
            anchors.centerIn: parent
            color: Colors.dangerInk
            font.pixelSize: 20
        }
    }
}
