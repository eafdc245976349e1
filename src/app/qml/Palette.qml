pragma Singleton
import QtQuick

// The game's colours, named by what they are for. Views take their colours
// from here, so a colour is changed in one place and two views that mean the
// same thing cannot drift apart.
QtObject {
    // The dark ink of texts, icons, outlines and the dark fills of labels.
    readonly property color ink: "#FF2A2A2A"
    // Secondary texts and things not yet reached.
    readonly property color inkMuted: "#FF777777"
    // Placeholders, hints, blank lines and empty tracks.
    readonly property color inkFaint: "#FFAAAAAA"
    // Quiet texts between ink and muted: a subtitle, a lost round.
    readonly property color inkSoft: "#FF555555"
    // Ink of a control that cannot be used now.
    readonly property color inkDisabled: "#802A2A2A"
    // The fill of a pressed or selected icon button.
    readonly property color inkPressed: "#332A2A2A"
    // Ink at no opacity, so an outline fades in and out rather than popping.
    readonly property color inkHidden: "#002A2A2A"

    // The white of buttons, fields, dividers and the texts on dark labels.
    readonly property color paper: "#FFFFFFFF"
    // The fill of surfaces and of places in the bars.
    readonly property color panel: "#FFE8E8E8"

    // Records, selection, allies and what is complete.
    readonly property color accent: "#FF067FD0"
    // The box behind an accented badge or row.
    readonly property color accentWash: "#40067FD0"
    // The box behind the focused entry of a list.
    readonly property color accentFocus: "#33067FD0"

    // Enemies and their names.
    readonly property color enemy: "#FFFF4F4F"
    // Tiles as targets, and movement.
    readonly property color gold: "#FFE2AA3E"
    // The currency.
    readonly property color pawns: "#FFF18100"
    // Shields on the hit point bar.
    readonly property color shield: "#FF27A1DE"
    readonly property color shieldPip: "#8027A1DE"
    // Hit points a piece has lost.
    readonly property color hpMissing: "#FFABABAB"

    // A field whose text was refused.
    readonly property color refused: "#FFC63333"
    // Errors the player must read: their border, box and text.
    readonly property color danger: "#FFC62828"
    readonly property color dangerWash: "#33C62828"
    readonly property color dangerInk: "#FF8E1B1B"

    // The board's tiles, light and dark, inside the board and on its ring.
    readonly property color tileLight: "#FFFFFFFF"
    readonly property color tileDark: "#FFEFEFEF"
    readonly property color tileOuterLight: "#FFDCDCDC"
    readonly property color tileOuterDark: "#FFE2E2E4"
    // The glow over a tile a move reaches.
    readonly property color tileGlow: "#44FFFFFF"
    // A tile a dragged piece may be dropped on.
    readonly property color dropTarget: "#FF5A7FA0"
    // The arrow of a chain of moves and its edge.
    readonly property color chainArrow: "#80000000"
    readonly property color chainArrowEdge: "#FFFFFFFF"

    // The backdrop's gradient, top to bottom.
    readonly property color backdropTop: "#FFD0D0D0"
    readonly property color backdropBottom: "#FF777777"
    // What is around the canvas when the window's shape is not the canvas's.
    readonly property color letterbox: "#FF000000"
    // The dimming behind a dialog page.
    readonly property color barrier: "#FF2A2A2A"
    // A soft shadow under raised surfaces.
    readonly property color shadow: "#0F000000"

    // Veils of white over a surface: a striped row, a caption, a price.
    readonly property color veilLight: "#99FFFFFF"
    readonly property color veilMedium: "#B3FFFFFF"
    readonly property color veilStrong: "#BFFFFFFF"
    // The box behind a lost round.
    readonly property color mutedWash: "#26777777"
}
