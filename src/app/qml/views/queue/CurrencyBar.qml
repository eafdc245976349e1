import QtQuick
import Morvane

// The pawns the player holds, with a short note over it for every gain and
// spend: the newest at the bottom, each gone a second after it came.
Column {
    id: bar

    required property GameRouteState round

    readonly property var pawnIcon: ({ family: "FontAwesomeSolid", codePoint: 0xF443, text: "\uF443" })

    spacing: 8

    PawnsChangesModel {
        id: changes
        reactions: bar.round.reactions
    }

    // The notes stand on this one-unit line and pile up above it.
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 1

        ListView {
            id: notes
            objectName: "pawnsNotes"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.min(contentHeight, 500)
            interactive: false
            enabled: false
            model: changes

            // v: 0 while a note comes in or has left, 1 while it stands.
            delegate: Item {
                id: note

                required property int amount
                required property color color
                property real v: 1

                width: ListView.view.width
                height: 8 + box.height
                opacity: v

                Rectangle {
                    id: box
                    y: 8 - 8 * (1 - note.v)
                    width: parent.width
                    height: content.implicitHeight + 16
                    radius: 4
                    color: ControlMath.faded(ControlMath.mix(note.color, Colors.paper, 0.5), 0.25)

                    Item {
                        id: content
                        anchors.fill: parent
                        anchors.margins: 8
                        implicitHeight: Math.max(sign.implicitHeight, amountRow.implicitHeight)

                        TextIcon {
                            id: sign
                            objectName: "noteSign"
                            anchors.verticalCenter: parent.verticalCenter
                            icon: note.amount < 0
                                  ? { family: "FontAwesomeSolid", codePoint: 0xF068, text: "\uF068" }
                                  : { family: "FontAwesomeSolid", codePoint: 0x2B, text: "+" }
                            size: 16
                            color: note.color
                        }
                        Row {
                            id: amountRow
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4

                            GameText {
                                objectName: "noteAmount"
                                anchors.verticalCenter: parent.verticalCenter
                                text: Math.abs(note.amount)
                                color: note.color
                                font.pixelSize: 16
                                font.weight: 700
                            }
                            TextIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                icon: bar.pawnIcon
                                size: 16
                                color: note.color
                            }
                        }
                    }
                }
            }

            add: Transition {
                NumberAnimation { property: "v"; from: 0; to: 1 }
            }
            remove: Transition {
                NumberAnimation { property: "v"; to: 0 }
            }
            displaced: Transition {
                NumberAnimation { property: "y" }
            }
        }
    }

    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        inset: 16

        Item {
            implicitWidth: 80
            implicitHeight: 48

            // Keyed by the count: every change brings the number in again.
            Repeater {
                model: [bar.round.pawns]

                AnimatedEntry {
                    id: count
                    required property int modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    alignment: Qt.AlignTop | Qt.AlignHCenter
                    width: pawnsRow.implicitWidth
                    height: pawnsRow.implicitHeight

                    Row {
                        id: pawnsRow
                        spacing: 12
                        readonly property color ink: changes.pawnsColor(count.modelData)

                        GameText {
                            objectName: "pawnsText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: count.modelData
                            color: pawnsRow.ink
                            font.pixelSize: 24
                            font.weight: 600
                        }
                        TextIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: bar.pawnIcon
                            size: 24
                            color: pawnsRow.ink
                        }
                    }
                }
            }

            GameText {
                objectName: "incomeText"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: changes.incomeText
                color: Colors.inkMuted
                font.pixelSize: 14
                font.weight: 500
            }
        }
    }
}
