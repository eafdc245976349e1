import QtQuick
import Morvane

// A labelled surface whose label explains it in a tooltip: the label as the
// card's title over a rich-text description.
LabeledSurface {
    id: root

    // Span maps; none means no tooltip.
    property var description: []

    readonly property Component card: Component {
        GameTooltip {
            title: root.label
            bodyComponent: Component {
                RichDescription {
                    spans: root.description
                    fontSize: 16
                    fontWeight: 500
                }
            }
        }
    }

    tooltip: description && description.length > 0 ? card : null
}
