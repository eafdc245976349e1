import QtQuick
import Morvane

// One turn of the schedule: its kind as an icon in the turn's colour, filled
// in for the current turn, with a badge when the board grows at its start.
// Pressing it only sounds; hovering it tells what the turn brings.
Item {
    id: chip

    // A turn as the turn bar gives it.
    property int kind: TurnBarModel.Simple
    property string name: ""
    property color turnColor: Colors.ink
    property var description: []
    property bool expandsBoard: false
    // -1 for a turn without a wave.
    property int wavePoints: -1
    property bool isCurrent: false

    readonly property alias buttonState: controlState
    readonly property bool active: controlState.pressed || controlState.hovered
    readonly property real inset: App.env.isDesktop ? 4 : 8
    readonly property color blue: Colors.accent

    // A turn kind's icon, fitted into its box: three skulls for a wave, one
    // for the boss, a crown for the end, a small circle for a quiet turn.
    component KindIcon: Item {
        id: kindIcon

        property int kind: TurnBarModel.Simple
        property color color: Colors.ink

        readonly property real side: Math.min(width, height)
        readonly property var skull: ({ family: "FontAwesomeSolid", codePoint: 0xF54C, text: "\uF54C" })

        implicitWidth: 24
        implicitHeight: 24

        TextIcon {
            anchors.centerIn: parent
            visible: kindIcon.kind !== TurnBarModel.Wave
            // The circle comes with 8 units of room on each side of its 24.
            size: kindIcon.kind === TurnBarModel.Simple ? kindIcon.side * 24 / 40 : kindIcon.side
            color: kindIcon.color
            icon: kindIcon.kind === TurnBarModel.Simple
                  ? { family: "FontAwesomeSolid", codePoint: 0xF111, text: "\uF111" }
                  : kindIcon.kind === TurnBarModel.Final
                    ? { family: "FontAwesomeSolid", codePoint: 0xF521, text: "\uF521" }
                    : kindIcon.skull
        }

        // One skull above two.
        Item {
            anchors.centerIn: parent
            width: kindIcon.side
            height: kindIcon.side
            visible: kindIcon.kind === TurnBarModel.Wave

            Repeater {
                model: [[0.25, 0], [0, 0.5], [0.5, 0.5]]

                TextIcon {
                    required property var modelData
                    x: modelData[0] * kindIcon.side
                    y: modelData[1] * kindIcon.side
                    width: kindIcon.side / 2
                    height: kindIcon.side / 2
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    size: kindIcon.side / 2
                    color: kindIcon.color
                    icon: kindIcon.skull
                }
            }
        }
    }

    implicitWidth: App.env.isDesktop ? 36 : 52
    implicitHeight: implicitWidth

    GameButtonState {
        tooltips: App.tooltip
        id: controlState
        item: chip
        enabled: true
        tooltip: tooltipCard
    }

    Rectangle {
        objectName: "chipBackground"
        anchors.fill: parent
        radius: 8
        antialiasing: true
        color: chip.isCurrent ? chip.turnColor
                              : chip.active ? ControlMath.faded(chip.turnColor, 0.15) : "transparent"
        border.color: chip.blue
        border.width: chip.expandsBoard ? 2 : 0
        Behavior on color { ColorAnimation { duration: 50 } }
    }

    AnimatedTopple {
        anchors.fill: parent
        anchors.margins: chip.inset + 2
        strength: chip.active ? 1 : 0
        duration: 50

        KindIcon {
            objectName: "chipIcon"
            anchors.fill: parent
            kind: chip.kind
            color: chip.isCurrent ? Colors.panel : chip.turnColor
            opacity: chip.isCurrent && chip.active ? 0.85 : 1
            Behavior on opacity { NumberAnimation { duration: 50 } }
        }
    }

    Rectangle {
        objectName: "expandsBadge"
        visible: chip.expandsBoard
        // The disc's top right corner sits 6 right of and 6 above the chip's.
        x: chip.width + 6 - width
        y: -6
        width: 18
        height: 18
        radius: 9
        color: Colors.panel
        antialiasing: true

        TextIcon {
            anchors.centerIn: parent
            icon: ({ family: "FontAwesomeSolid", codePoint: 0xF0AA, text: "\uF0AA" })
            size: 14
            color: chip.blue
        }
    }

    ButtonInput {
        anchors.fill: parent
        buttonState: controlState
    }

    Component {
        id: tooltipCard
        GameTooltip {
            titleComponent: Component {
                TooltipTitle {
                    kindLabel: "Turn"
                    KindIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        kind: chip.kind
                        color: chip.turnColor
                    }
                    GameText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.name
                        color: chip.turnColor
                    }
                }
            }
            bodyComponent: Component {
                Column {
                    spacing: 8

                    RichDescription {
                        width: parent.width
                        fontSize: 16
                        fontWeight: 500
                        spans: chip.description
                    }
                    GameText {
                        objectName: "wavePointsText"
                        visible: chip.wavePoints >= 0
                        text: "Wave points: " + chip.wavePoints
                        color: Colors.inkMuted
                        font.pixelSize: 14
                        font.weight: 500
                    }
                    GameText {
                        objectName: "expandsText"
                        visible: chip.expandsBoard
                        text: "The board expands!"
                        color: chip.blue
                        font.pixelSize: 14
                        font.weight: 500
                    }
                }
            }
        }
    }
}
