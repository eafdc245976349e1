import QtQuick
import Morvane

// Between two tiers of an upgrade line: a narrow grey bar with a small white
// arrow pointing at the next tier.
Rectangle {
    implicitWidth: 14
    implicitHeight: App.env.isDesktop ? 48 : 64
    radius: 4
    color: Colors.inkFaint

    TextIcon {
        anchors.centerIn: parent
        icon: ({ family: "FontAwesomeSolid", codePoint: 0xF0DA, text: "\uF0DA" })
        size: 14
        color: Colors.paper
    }
}
