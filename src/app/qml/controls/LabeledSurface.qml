import QtQuick
import QtQuick.Layouts
import Morvane

// A surface with a row of tabs along one edge: a dark label tab (with a
// question mark when there is a tooltip to explain it) and, at the far end,
// one light tab per action. The surface is laid over the tabs' inner 4 units,
// so they seem to come out from under it.
Item {
    id: root

    property string label: ""
    property Component tooltip: null
    // One entry per action tab: a function, or null for a tab shown disabled.
    property var actions: []
    // One label per action tab: a string, or a Component for any other view.
    property var actionLabels: []
    // One tooltip per action tab, or fewer: a Component, or null for none.
    property var actionTooltips: []
    property real inset: 16
    property bool mirrored: false
    property bool labelBelow: false

    default property alias content: surface.content

    readonly property real tabHeight: App.env.isDesktop ? 36 : 42
    readonly property real tabOffset: App.env.isDesktop ? 32 : 38
    // Tabs round only the corners away from the surface.
    readonly property real farRadius: 8

    implicitWidth: Math.max(surface.implicitWidth, tabs.implicitWidth + 16)
    implicitHeight: surface.implicitHeight + tabOffset

    RowLayout {
        id: tabs
        x: 8
        y: root.labelBelow ? root.height - root.tabHeight : 0
        width: root.width - 16
        height: root.tabHeight
        spacing: 0
        LayoutMirroring.enabled: root.mirrored
        LayoutMirroring.childrenInherit: true

        GameSurfaceButton {
            id: labelTab
            objectName: "labelTab"
            Layout.preferredHeight: root.tabHeight
            backgroundColor: Colors.ink
            foregroundColor: Colors.paper
            tooltip: root.tooltip
            // Does nothing, but makes the tab sound and show its tooltip.
            pressedAction: function () {}
            leftInset: 12
            rightInset: 12
            topInset: root.labelBelow ? 10 : 6
            bottomInset: root.labelBelow ? 6 : 10
            topLeftRadius: root.labelBelow ? 0 : root.farRadius
            topRightRadius: root.labelBelow ? 0 : root.farRadius
            bottomLeftRadius: root.labelBelow ? root.farRadius : 0
            bottomRightRadius: root.labelBelow ? root.farRadius : 0

            Row {
                TextIcon {
                    visible: root.tooltip !== null
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ({ family: "FontAwesomeSolid", codePoint: 0xF059, text: "\uF059" })
                    size: 28
                    color: labelTab.contentColor
                }
                Item { width: root.tooltip !== null ? 16 : 0; height: 1 }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.label
                    font.pixelSize: 28
                    font.weight: Font.DemiBold
                    color: labelTab.contentColor
                }
                Item { width: 8; height: 1 }
            }
        }

        Item { Layout.preferredWidth: 16 }
        Item { Layout.fillWidth: true }

        Repeater {
            model: root.actions.length

            GameSurfaceButton {
                id: actionTab
                required property int index
                objectName: "actionTab" + index
                readonly property var labelView: root.actionLabels[index]

                Layout.preferredHeight: root.tabHeight
                backgroundColor: Colors.paper
                foregroundColor: Colors.ink
                pressedAction: typeof root.actions[index] === "function" ? root.actions[index] : null
                tooltip: index < root.actionTooltips.length ? root.actionTooltips[index] : null
                text: typeof labelView === "string" ? labelView : ""
                leftInset: 12
                rightInset: 12
                topInset: root.labelBelow ? 10 : 6
                bottomInset: root.labelBelow ? 6 : 10
                topLeftRadius: root.labelBelow ? 0 : root.farRadius
                topRightRadius: root.labelBelow ? 0 : root.farRadius
                bottomLeftRadius: root.labelBelow ? root.farRadius : 0
                bottomRightRadius: root.labelBelow ? root.farRadius : 0

                Loader {
                    sourceComponent: typeof actionTab.labelView === "object" ? actionTab.labelView
                                                                              : null
                }
            }
        }
    }

    Surface {
        id: surface
        y: root.labelBelow ? 0 : root.tabOffset
        width: root.width
        height: root.height - root.tabOffset
        inset: root.inset
    }
}
