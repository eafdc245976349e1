import QtQuick
import QtQuick.Layouts
import Morvane

// The profile's records: the favourite pieces and effects of all rounds, the
// best round's figures and the totals, and the latest rounds one by one.
GameMenuScaffold {
    id: screen

    title: "Statistics"

    ColumnLayout {
        spacing: 32

        AnimatedEntry {
            Layout.fillWidth: true
            alignment: Qt.AlignTop | Qt.AlignHCenter

            LabeledSurface {
                objectName: "usageSurface"
                width: parent.width
                label: "Usage Statistics"

                Column {
                    width: parent.width
                    spacing: 16

                    UsageGraphRow {
                        width: parent.width
                        label: "Favorite pieces:"
                        PieceUsageGraph {
                            objectName: "pieceUsageGraph"
                            usage: App.statistics.cumulative.pieceUsage
                        }
                    }
                    UsageGraphRow {
                        width: parent.width
                        label: "Favorite effects:"
                        EffectUsageGraph {
                            objectName: "effectUsageGraph"
                            usage: App.statistics.cumulative.effectUsage
                        }
                    }
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: App.env.isDesktop ? 2 : 1
            columnSpacing: 32
            rowSpacing: 32

            AnimatedEntry {
                // Equal shares of the row on desktop.
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                alignment: Qt.AlignTop | Qt.AlignLeft

                StatisticsRecordSurface {
                    objectName: "bestRoundSurface"
                    width: parent.width
                    label: "Highest Round Statistics"
                    record: StatisticsLines.BestRound
                }
            }

            AnimatedEntry {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                alignment: App.env.isDesktop ? Qt.AlignTop | Qt.AlignRight : Qt.AlignTop | Qt.AlignLeft

                StatisticsRecordSurface {
                    objectName: "cumulativeSurface"
                    width: parent.width
                    label: "Cumulative Statistics"
                    mirrored: App.env.isDesktop
                    record: StatisticsLines.Cumulative
                }
            }
        }

        AnimatedEntry {
            Layout.fillWidth: true
            alignment: Qt.AlignBottom | Qt.AlignHCenter

            Row {
                objectName: "todaysDaily"
                spacing: 12
                GameText {
                    text: "Today's Daily Round:"
                    color: Colors.ink
                }
                GameText {
                    objectName: "todaysDailyResult"
                    text: App.rounds.todaysDaily
                    font.weight: 800
                }
            }
        }

        AnimatedEntry {
            Layout.fillWidth: true
            alignment: Qt.AlignBottom | Qt.AlignHCenter

            RunHistorySurface {
                objectName: "runHistorySurface"
                width: parent.width
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
