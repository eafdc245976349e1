import QtQuick
import Morvane

// An icon font glyph drawn as text, so it sits on the baseline of the text
// around it. `icon` is a glyph as the content models give it:
// {family: "FontAwesomeSolid" | "FontAwesomeRegular" | "FontAwesomeBrands" |
// "RpgAwesome", codePoint, text}.
Text {
    property var icon: null
    property real size: 24

    // Font Awesome's solid and regular sets are one family told apart by
    // style name; without "Solid" the outlines come out.
    readonly property string iconFamily: !icon ? ""
        : icon.family === "FontAwesomeBrands" ? "Font Awesome 6 Brands"
        : icon.family === "RpgAwesome" ? "rpg-awesome"
        : "Font Awesome 6 Free"
    readonly property string iconStyle: icon && icon.family === "FontAwesomeSolid" ? "Solid"
                                                                                   : "Regular"

    text: !icon ? "" : (icon.text !== undefined && icon.text !== "")
                       ? icon.text : String.fromCodePoint(icon.codePoint)
    color: Colors.ink
    font.family: iconFamily
    font.styleName: iconStyle
    font.pixelSize: size
}
