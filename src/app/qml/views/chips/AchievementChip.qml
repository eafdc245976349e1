import QtQuick
import Morvane

// An achievement inside a text (the game-over page's unlocked list): its
// icon, blue once complete; the tooltip tells what it is.
GameChip {
    id: chip

    // One entry of App.achievements.achievements.
    property var achievement: null

    readonly property color achievementColor: achievement && achievement.isComplete ? Colors.accent
                                                                                     : Colors.ink

    color: achievementColor
    content: Component {
        TextIcon {
            icon: chip.achievement ? chip.achievement.icon : null
            size: 18
            color: ink
        }
    }
    tooltip: Component {
        GameTooltip {
            titleComponent: Component {
                Row {
                    spacing: 8
                    TextIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: chip.achievement ? chip.achievement.icon : null
                        size: 18
                        color: chip.achievementColor
                    }
                    GameText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.achievement ? chip.achievement.title : ""
                    }
                }
            }
            bodyComponent: Component {
                RichDescription {
                    spans: chip.achievement ? chip.achievement.description : []
                    fontSize: 16
                    fontWeight: 500
                }
            }
        }
    }
}
