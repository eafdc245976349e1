.pragma library

// Whether every shown entry animation under `root` has come to rest, so a
// pointer lands where the player sees the control. An entry is any item with
// the offsets and opacity that AnimatedEntry exposes.
function settled(root) {
    const kids = root.children || []
    for (let i = 0; i < kids.length; ++i) {
        const child = kids[i]
        if (!child.visible)
            continue
        if (child.contentOpacity !== undefined
                && (child.offsetX !== 0 || child.offsetY !== 0 || child.contentOpacity !== 1))
            return false
        if (!settled(child))
            return false
    }
    return true
}
