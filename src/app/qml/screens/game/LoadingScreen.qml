import QtQuick
import Morvane

Rectangle {
    color: "#B0B0B0"
    GameText {
        anchors.centerIn: parent
        text: "\uF443"
        font.family: "Font Awesome 6 Free"
        font.styleName: "Solid"
        font.pixelSize: 100
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            easing.type: Easing.InOutBack
        }
    }
}
