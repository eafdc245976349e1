import QtQuick
import Morvane

// The game's default text style: Lexend 18 at weight 600 in ink.
Text {
    color: Colors.ink
    font.family: "Lexend"
    font.pixelSize: 18
    font.weight: 600
}
