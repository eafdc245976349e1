import QtQuick
import QtQuick.Shapes
import Morvane

// The backdrop of every screen: light grey in the middle going darker
// towards the edges. Drawn as a path fill, which the software renderer
// paints as well as OpenGL does.
Item {
    id: root

    default property alias content: body.data

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: root.width / 2
                centerY: root.height / 2
                centerRadius: Math.min(root.width, root.height)
                focalX: centerX
                focalY: centerY
                GradientStop { position: 0.25; color: Colors.backdropTop }
                GradientStop { position: 1.0; color: Colors.backdropBottom }
            }
            startX: 0
            startY: 0
            PathLine { x: root.width; y: 0 }
            PathLine { x: root.width; y: root.height }
            PathLine { x: 0; y: root.height }
            PathLine { x: 0; y: 0 }
        }
    }

    // Desktop windows have no unsafe margins; this is the child's whole area.
    Item {
        id: body
        anchors.fill: parent
    }
}
