import QtQuick
import Morvane

// A piece kind's picture (its layer list from the catalogue) fitted into the
// box. The catalogue gives sizes and insets on a 24-unit square; they are
// multiplied out here rather than scaling a 24-unit drawing, because glyphs
// drawn small and scaled up come out blurred.
Item {
    id: root

    // [{family, codePoint, text, color, size?, topInset?, shadowColor?, shadowX, shadowY}]
    property var graphic: []
    // When set (not transparent), every glyph is drawn in this colour
    // instead of its own; shadows keep theirs.
    property color color: "transparent"

    readonly property real designSize: 24
    readonly property real unit: Math.min(width, height) / designSize
    readonly property bool overridesColor: color.a > 0

    implicitWidth: designSize
    implicitHeight: designSize

    Item {
        id: square
        anchors.centerIn: parent
        width: root.designSize * root.unit
        height: width

        Repeater {
            model: root.graphic || []

            Item {
                id: layer

                required property var modelData
                readonly property real inset: (modelData.topInset !== undefined ? modelData.topInset
                                                                                  : 0) * root.unit
                readonly property real glyphSize: (modelData.size !== undefined ? modelData.size
                                                                                 : root.designSize)
                                                  * root.unit
                readonly property bool hasShadow: modelData.shadowColor !== undefined

                y: inset
                width: square.width
                height: square.height - inset

                TextIcon {
                    visible: layer.hasShadow
                    x: (layer.width - width) / 2 + (layer.modelData.shadowX || 0) * root.unit
                    y: (layer.height - height) / 2 + (layer.modelData.shadowY || 0) * root.unit
                    width: layer.glyphSize
                    height: layer.glyphSize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    icon: layer.modelData
                    size: layer.glyphSize
                    color: layer.hasShadow ? layer.modelData.shadowColor : "transparent"
                }
                TextIcon {
                    anchors.centerIn: parent
                    width: layer.glyphSize
                    height: layer.glyphSize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    icon: layer.modelData
                    size: layer.glyphSize
                    color: root.overridesColor ? root.color : layer.modelData.color
                }
            }
        }
    }
}
