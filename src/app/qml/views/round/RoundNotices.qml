import QtQuick
import QtQuick.Layouts
import Morvane

// Above the board, below the top band: why a command was refused (for a
// moment), and, while the round cannot be kept on disk, a notice that says so
// with a way to try again.
Column {
    id: notices

    required property GameRouteState round

    spacing: 8
    width: Math.min(parent ? parent.width - 32 : 720, 720)

    Connections {
        target: notices.round.screen
        function onCommandRefused(reason) {
            refusal.text = reason;
            refusal.opacity = 1;
            refusalTimer.restart();
        }
    }

    Timer {
        id: refusalTimer
        interval: 2500
        onTriggered: refusal.opacity = 0
    }

    Surface {
        objectName: "refusalNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        inset: 12
        visible: opacity > 0
        opacity: refusal.opacity
        GameText {
            id: refusal
            objectName: "refusalText"
            opacity: 0
            color: Colors.dangerInk
            font.pixelSize: 22
            Behavior on opacity {
                NumberAnimation { duration: 200 }
            }
        }
    }

    Surface {
        objectName: "keepNotice"
        visible: notices.round.keepError !== ""
        width: notices.width
        inset: 16
        RowLayout {
            width: parent.width
            spacing: 16
            TextIcon {
                Layout.alignment: Qt.AlignVCenter
                icon: ({ family: "FontAwesomeSolid", codePoint: 0xF071, text: "\uF071" })
                size: 28
                color: Colors.danger
            }
            GameText {
                objectName: "keepNoticeText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.pixelSize: 20
                color: Colors.dangerInk
                text: "This round could not be kept on disk: " + notices.round.keepError
                      + ". If the game stops now, the round since the last kept turn is lost."
            }
            GameSurfaceButton {
                objectName: "keepRetryButton"
                Layout.alignment: Qt.AlignVCenter
                text: "Try again"
                pressedAction: function () { notices.round.retryKeep(); }
            }
        }
    }
}
