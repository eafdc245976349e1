import QtQuick

// The way out of a screen: a closed door that opens under the pointer.
GameIconButton {
    icon: hovered ? { family: "FontAwesomeSolid", codePoint: 0xF52B, text: "\uF52B" }
                  : { family: "FontAwesomeSolid", codePoint: 0xF52A, text: "\uF52A" }
}
