import QtQuick
import QtQuick.Layouts
import Morvane

// What one achievement asks for and how far the player is: the graphic and
// title, the description between rules, then "Achieved" or "Not achieved"
// for one-off achievements and a progress bar for the others.
LabeledSurface {
    id: details

    // One row of an AchievementList.
    property var achievement: ({})

    label: "Achievement Details"

    ColumnLayout {
        width: parent.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            TextIcon {
                icon: details.achievement.icon || null
                size: 36
            }
            GameText {
                objectName: "title"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: details.achievement.title || ""
                font.pixelSize: 28
                font.weight: 800
            }
        }

        GameHorizontalDivider {
            Layout.fillWidth: true
            margin: 16
        }

        RichDescription {
            objectName: "description"
            Layout.fillWidth: true
            spans: details.achievement.description || []
        }

        GameHorizontalDivider {
            Layout.fillWidth: true
            margin: 16
        }

        GameText {
            objectName: "status"
            Layout.fillWidth: true
            visible: details.achievement.showsProgressBar === false
            horizontalAlignment: Text.AlignHCenter
            text: details.achievement.statusText || ""
            color: details.achievement.statusColor || Colors.ink
            font.weight: 800
        }

        ProgressBar {
            objectName: "statusBar"
            Layout.fillWidth: true
            visible: details.achievement.showsProgressBar === true
            fraction: details.achievement.fraction || 0
            text: details.achievement.statusText || ""
            textColor: details.achievement.statusColor || Colors.ink
        }
    }
}
