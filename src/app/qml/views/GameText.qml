import QtQuick

// The game's default text style: Lexend 18 at weight 600 in ink.
Text {
    color: "#2A2A2A"
    font.family: "Lexend"
    font.pixelSize: 18
    font.weight: 600
}
