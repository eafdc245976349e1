import QtQuick
import Morvane

// The label of a usage bar's last part, which stands for every entry too
// small to show on its own.
GameText {
    text: "..."
    font.pixelSize: 16
    font.weight: 900
}
