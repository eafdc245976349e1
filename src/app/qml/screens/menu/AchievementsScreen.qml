import QtQuick
import QtQuick.Layouts
import Morvane

// Every achievement with its state, how much of them is done, and the
// details of the one the player picked. The pick is forgotten on leaving.
GameMenuScaffold {
    id: screen

    readonly property AchievementList achievements: App.newAchievementList(screen)

    title: "Achievements"

    ColumnLayout {
        spacing: 32

        AnimatedEntry {
            Layout.fillWidth: true
            alignment: Qt.AlignTop | Qt.AlignHCenter

            LabeledSurface {
                objectName: "completionSurface"
                width: parent.width
                label: "Completion Progress"

                ProgressBar {
                    objectName: "completionBar"
                    width: parent.width
                    fraction: screen.achievements.completion
                    text: screen.achievements.completionText
                    textColor: screen.achievements.completionColor
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: App.env.isDesktop ? 2 : 1
            columnSpacing: 32
            rowSpacing: 32

            AnimatedEntry {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                alignment: Qt.AlignTop | Qt.AlignLeft

                LabeledSurface {
                    objectName: "tilesSurface"
                    width: parent.width
                    label: "Achievements"

                    InlineFlow {
                        objectName: "tiles"
                        width: parent.width
                        horizontalAlignment: Qt.AlignHCenter
                        spacing: 8
                        lineSpacing: 8

                        Repeater {
                            model: screen.achievements

                            AchievementTile {
                                required property string title
                                required property int index
                                objectName: "tile_" + title
                                pressedAction: function () { screen.achievements.press(index); }
                            }
                        }
                    }
                }
            }

            // Its column stays while nothing is picked, so the tiles do not
            // jump when the details come and go.
            Item {
                Layout.preferredWidth: App.env.isDesktop ? 500 : -1
                Layout.fillWidth: !App.env.isDesktop
                Layout.alignment: Qt.AlignTop
                implicitHeight: detailsLoader.implicitHeight

                Loader {
                    id: detailsLoader
                    width: parent.width
                    active: screen.achievements.selectedRow >= 0

                    sourceComponent: AnimatedEntry {
                        alignment: Qt.AlignTop | Qt.AlignRight

                        AchievementDetails {
                            objectName: "detailsSurface"
                            width: parent.width
                            achievement: screen.achievements.selected
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
