import QtQuick
import Morvane

// Shown while a round or the profile is being prepared: a pawn that winds
// back, spins once and settles, every second.
GameScaffold {
    id: screen

    AnimatedEntry {
        anchors.centerIn: parent
        width: 100
        height: 100
        alignment: Qt.AlignBottom | Qt.AlignHCenter
        // From half the canvas below: the page may not have its size yet
        // when the entry starts.
        distance: App.mediaQuery.renderSize.height / 2

        TextIcon {
            id: pawn
            objectName: "loadingPawn"
            width: 100
            height: 100
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            icon: ({ family: "FontAwesomeSolid", codePoint: 0xF443, text: "\uF443" })
            size: 100

            // One turn per cycle through a curve that overshoots at both ends.
            NumberAnimation on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                easing.type: Easing.InOutBack
            }
        }
    }
}
