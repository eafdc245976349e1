import QtQuick
import Morvane

// The round's log: a button that shows or hides it and, while shown, the
// lines of the round under their turns, newest at the bottom. The list
// follows new lines unless the player scrolled up, and stays with them again
// once scrolled back to the end. Hidden, nothing of the list exists: the
// model keeps filling, and that is all a line costs.
Item {
    id: panel

    required property GameRouteState round

    readonly property CombatLogModel log: round.log

    implicitWidth: 500
    // How much of the panel the button takes at its top.
    readonly property real buttonHeight: toggle.height

    Surface {
        id: toggle
        inset: 8

        GameIconButton {
            objectName: "combatLogButton"
            icon: ({ family: "FontAwesomeSolid", codePoint: 0xF70E, text: "\uF70E" })
            selected: panel.log.shown
            pressedAction: () => panel.log.toggleShown()
            tooltip: App.env.isDesktop ? toggleTip : null
        }
    }

    Component {
        id: toggleTip
        KeyTooltip {
            hotkeys: panel.round.hotkeys
            action: GameHotkeys.ToggleLog
        }
    }

    Loader {
        objectName: "combatLog"
        anchors.top: toggle.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: parent.width
        active: panel.log.shown
        // In from the left edge: from above it would pass over the button.
        sourceComponent: AnimatedEntry {
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            distance: 100

            LabeledSurface {
                anchors.fill: parent
                label: "Combat Log"
                inset: 16

                ListView {
                    id: lines
                    objectName: "combatLogLines"

                    // Off once the player scrolls up, on again at the end.
                    property bool following: true

                    anchors.fill: parent
                    clip: true
                    model: panel.log
                    boundsBehavior: Flickable.StopAtBounds
                    spacing: 4

                    onCountChanged: if (following) Qt.callLater(lines.positionViewAtEnd)
                    onMovementStarted: following = false
                    onMovementEnded: following = atYEnd
                    Component.onCompleted: positionViewAtEnd()

                    section.property: "turnLabel"
                    section.delegate: Item {
                        required property string section
                        width: lines.width
                        height: heading.implicitHeight + 16

                        GameText {
                            id: heading
                            objectName: "combatLogTurn"
                            y: 8
                            text: parent.section
                            font.pixelSize: 20
                            font.weight: 800
                        }
                        GameHorizontalDivider {
                            anchors.left: heading.right
                            anchors.leftMargin: 12
                            anchors.right: parent.right
                            anchors.verticalCenter: heading.verticalCenter
                        }
                    }

                    delegate: Item {
                        id: entry
                        objectName: "combatLogEntry"

                        required property int index
                        required property string text
                        required property color color
                        required property var pieceKeys

                        readonly property bool namesPiece: pieceKeys.length > 0

                        width: lines.width
                        height: Math.max(24, line.implicitHeight + 4)

                        Rectangle {
                            anchors.fill: parent
                            radius: 4
                            color: Colors.ink
                            opacity: input.containsMouse && entry.namesPiece ? 0.08 : 0
                        }
                        Rectangle {
                            x: 4
                            y: (24 - height) / 2
                            width: 8
                            height: 8
                            radius: 4
                            color: entry.color
                        }
                        GameText {
                            id: line
                            x: 20
                            y: 2
                            width: entry.width - x - 4
                            wrapMode: Text.Wrap
                            text: entry.text
                            font.pixelSize: 16
                            font.weight: 500
                        }
                        MouseArea {
                            id: input
                            anchors.fill: parent
                            enabled: entry.namesPiece
                            hoverEnabled: App.env.isDesktop
                            cursorShape: Qt.PointingHandCursor
                            onClicked: panel.log.select(entry.index)
                        }
                    }
                }
            }
        }
    }
}
