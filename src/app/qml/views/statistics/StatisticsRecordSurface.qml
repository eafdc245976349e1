import QtQuick
import Morvane

// A statistics record as a labelled surface of counter lines.
LabeledSurface {
    id: surface

    property int record: StatisticsLines.BestRound
    readonly property StatisticsLines lines: App.newStatisticsLines(surface)

    onRecordChanged: lines.record = record
    Component.onCompleted: lines.record = record

    Column {
        width: parent.width
        spacing: 8

        Repeater {
            model: surface.lines

            StatisticsEntry {
                required property string key
                required label
                required value
                objectName: "entry_" + key
                width: parent.width
            }
        }
    }
}
