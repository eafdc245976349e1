import QtQuick
import QtQuick.Layouts
import Morvane

// The end of a round: won or lost, the round's figures against the best
// round so far, the favourite pieces and effects, what was unlocked, and the
// way back to the menu.
Item {
    id: screen

    required property GameRouteState round

    signal continuePressed

    // The round and the best round before this one was merged into it, as the
    // route kept them when the round ended (the profile already holds the
    // merge). Frozen when the player continues, so the page fades out as it was.
    property var roundStatistics: round.roundFigures
    property var bestStatistics: round.bestBefore
    property var unlocked: round.watching ? [] : App.achievements.newAchievements

    readonly property bool won: round.metaState === "won"

    function hasUsage(usage) {
        return usage !== undefined && Object.keys(usage).length > 0;
    }

    GameOverLines {
        id: lines
        round: screen.roundStatistics
        best: screen.bestStatistics
    }

    function finish() {
        roundStatistics = roundStatistics;
        bestStatistics = bestStatistics;
        unlocked = unlocked;
        continuePressed();
    }

    AnimatedEntry {
        anchors.centerIn: parent
        width: Math.min(800, screen.width - 64)
        height: Math.min(implicitHeight, screen.height - 64)
        alignment: Qt.AlignBottom | Qt.AlignHCenter

        LabeledSurface {
            objectName: "gameOverSurface"
            width: parent.width
            // The round's seed on a tab of its own; a press copies it.
            actions: screen.round.roundSeedText !== ""
                     ? [function () { Clipboard.copy(screen.round.roundSeedText); }] : []
            actionLabels: screen.round.roundSeedText !== "" ? [seedLabel] : []
            label: "Game over"
            inset: 24

            ColumnLayout {
                width: parent.width
                spacing: 0

                GameText {
                    objectName: "resultTitle"
                    Layout.fillWidth: true
                    text: screen.won ? "You won!"
                                     : screen.round.abandoned ? "Round abandoned" : "You lost!"
                    font.pixelSize: 36
                    font.weight: 800
                }
                GameText {
                    objectName: "resultText"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    wrapMode: Text.Wrap
                    text: screen.won ? "The false king was slain... The kingdom is finally free"
                                     : screen.round.abandoned
                                       ? "You left the round. It counts as abandoned in your statistics and run history."
                                       : "Your king was defeated..."
                }

                GameHorizontalDivider {
                    Layout.fillWidth: true
                    margin: 16
                }

                Repeater {
                    model: lines

                    RowLayout {
                        id: line

                        required property string key
                        required property string label
                        required property var value
                        required property bool newHigh
                        required property int index

                        objectName: "statLine_" + key
                        Layout.fillWidth: true
                        Layout.topMargin: index > 0 ? 8 : 0
                        spacing: 0

                        Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }
                        Item { Layout.preferredWidth: 16 }
                        GameText {
                            text: line.label
                        }
                        Item { Layout.preferredWidth: 8 }
                        GameText {
                            objectName: "value"
                            text: String(line.value)
                            font.weight: 900
                            color: line.newHigh ? Colors.accent : Colors.ink
                        }
                        Item { Layout.preferredWidth: 16 }
                        Item {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true

                            Rectangle {
                                objectName: "newHighBadge"
                                visible: line.newHigh
                                anchors.verticalCenter: parent.verticalCenter
                                width: badgeText.implicitWidth + 8
                                height: badgeText.implicitHeight
                                radius: 4
                                color: Colors.accentWash

                                GameText {
                                    id: badgeText
                                    anchors.centerIn: parent
                                    text: "New High!"
                                    color: Colors.accent
                                }
                            }
                        }
                    }
                }

                GameHorizontalDivider {
                    Layout.fillWidth: true
                    margin: 16
                }

                UsageRow {
                    objectName: "favoritePieces"
                    label: "Favorite pieces:"
                    used: screen.hasUsage(screen.roundStatistics.pieceUsage)
                    graph: Component {
                        PieceUsageGraph {
                            usage: screen.roundStatistics.pieceUsage
                        }
                    }
                }
                UsageRow {
                    objectName: "favoriteEffects"
                    Layout.topMargin: 16
                    label: "Favorite effects:"
                    used: screen.hasUsage(screen.roundStatistics.effectUsage)
                    graph: Component {
                        EffectUsageGraph {
                            usage: screen.roundStatistics.effectUsage
                        }
                    }
                }

                GameHorizontalDivider {
                    visible: screen.unlocked.length > 0
                    Layout.fillWidth: true
                    margin: 16
                }
                Flow {
                    objectName: "unlockedAchievements"
                    visible: screen.unlocked.length > 0
                    Layout.fillWidth: true
                    spacing: 8

                    GameText {
                        height: 28
                        verticalAlignment: Text.AlignVCenter
                        text: "Unlocked achievements:"
                    }
                    Repeater {
                        model: screen.unlocked
                        AchievementChip {
                            required property var modelData
                            achievement: modelData
                        }
                    }
                }

                GameHorizontalDivider {
                    Layout.fillWidth: true
                    margin: 16
                }
                GameText {
                    objectName: "replayErrorText"
                    visible: screen.round.replayError !== ""
                    Layout.fillWidth: true
                    Layout.bottomMargin: 16
                    wrapMode: Text.Wrap
                    color: Colors.dangerInk
                    text: "The round is recorded, but its replay could not be kept: "
                          + screen.round.replayError
                }
                GameSurfaceButton {
                    objectName: "continueButton"
                    Layout.fillWidth: true
                    text: "Continue"
                    backgroundColor: Colors.paper
                    foregroundColor: Colors.ink
                    shadow: true
                    pressedAction: screen.finish
                }
            }
        }
    }

    // A labelled row holding a usage graph, or "None" when nothing was used.
    component UsageRow: RowLayout {
        id: usageRow

        property string label
        property bool used: false
        property Component graph

        Layout.fillWidth: true
        spacing: 0

        GameText {
            Layout.preferredWidth: 160
            text: usageRow.label
        }
        Loader {
            objectName: "graph"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            visible: usageRow.used
            active: usageRow.used
            sourceComponent: usageRow.graph
        }
        GameText {
            objectName: "none"
            Layout.fillWidth: true
            visible: !usageRow.used
            text: "None"
        }
    }

    Component {
        id: seedLabel
        SeedTabLabel {
            seed: screen.round.roundSeedText
        }
    }
}
