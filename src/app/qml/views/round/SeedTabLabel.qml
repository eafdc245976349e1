import QtQuick
import Morvane

// The label of a page's seed tab: the round's seed after a copy icon, which
// turns into a tick while the clipboard holds that very seed.
Row {
    id: label

    property string seed: ""
    readonly property bool copied: seed !== "" && Clipboard.text === seed

    spacing: 12

    TextIcon {
        objectName: "copyIcon"
        anchors.verticalCenter: parent.verticalCenter
        icon: label.copied ? ({ family: "FontAwesomeSolid", codePoint: 0xF00C, text: "\uF00C" })
                           : ({ family: "FontAwesomeRegular", codePoint: 0xF0C5, text: "\uF0C5" })
        size: 24
        color: label.copied ? Colors.accent : Colors.ink
    }
    Text {
        objectName: "seedText"
        anchors.verticalCenter: parent.verticalCenter
        text: "Seed " + label.seed
        font.family: "Lexend"
        font.pixelSize: 28
        font.weight: Font.DemiBold
        color: Colors.ink
    }
}
