import QtQuick
import Morvane

// A soft box shadow without shaders (the software renderer skips them): a
// few translucent rounded rectangles, each a little larger than the last,
// whose overlap fades from the shadow colour at the inside to nothing over
// the blur distance around the box grown by the spread.
Item {
    id: shadow

    property color color: Colors.shadow
    property real blur: 10
    property real spread: 5
    property real radius: 8
    property real offsetX: 0
    property real offsetY: 0
    property int layers: 6

    // Each layer's alpha, so that all of them together give the colour's own.
    readonly property real layerAlpha: 1 - Math.pow(1 - color.a, 1 / layers)

    // The layers are drawn once into a texture that reaches as far as the
    // largest of them, and the texture is what each frame draws: one quad
    // instead of a stack of translucent ones, which is most of what a frame
    // costs on a software-rasterised GPU.
    readonly property real reach: Math.max(0, spread + blur) + Math.max(Math.abs(offsetX),
                                                                       Math.abs(offsetY))

    Item {
        id: cache
        x: -shadow.reach
        y: -shadow.reach
        width: shadow.width + 2 * shadow.reach
        height: shadow.height + 2 * shadow.reach
        layer.enabled: shadow.width > 0 && shadow.height > 0

        Repeater {
            model: shadow.layers

            Rectangle {
                required property int index
                readonly property real grow: shadow.spread
                                             + shadow.blur * (2 * (index + 0.5) / shadow.layers - 1)

                x: shadow.reach + shadow.offsetX - grow
                y: shadow.reach + shadow.offsetY - grow
                width: Math.max(0, shadow.width + 2 * grow)
                height: Math.max(0, shadow.height + 2 * grow)
                radius: Math.max(0, shadow.radius + grow)
                color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b, shadow.layerAlpha)
                antialiasing: true
            }
        }
    }
}
