import QtQuick
import QtQuick.Shapes
import Morvane

// A small panel saying what the game is busy with, beside a turning arc.
Surface {
    id: indicator

    property string text: ""

    inset: 16

    Row {
        spacing: 16

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: indicator.text
            font.pixelSize: 24
            font.weight: Font.DemiBold
            color: Colors.ink
        }

        Shape {
            id: spinner
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            layer.enabled: true
            layer.samples: 4
            layer.smooth: true

            ShapePath {
                strokeColor: Colors.ink
                strokeWidth: 4
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 12
                    centerY: 12
                    radiusX: 10
                    radiusY: 10
                    startAngle: 0
                    sweepAngle: 270
                }
            }

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: spinner.visible
            }
        }
    }
}
