import QtQuick
import QtQml.Models
import Morvane

// Pages side by side, one at a time, swiped horizontally, with a row of
// markers under them: the current page's marker is twice as long and dark,
// and the markers follow the finger while it swipes.
Item {
    id: root

    default property alias pages: pageModel.children
    property var pageChangedAction: null

    readonly property int currentIndex: view.currentIndex
    readonly property int count: pageModel.count
    // The scroll position in pages: 1.5 is half-way between the 2nd and 3rd.
    readonly property real position: view.width > 0 ? (view.contentX - view.originX) / view.width : 0

    // How much marker `index` stands for the current page, 0 to 1.
    function markerWeight(index) {
        return Math.max(0, Math.min(1, 1 - Math.abs(position - index)))
    }
    function markerShare(index) {
        const t = markerWeight(index)
        return Math.round(1000 * (1 - t) + 2000 * t)
    }

    // Every page is exactly one view in size.
    function fitPages() {
        for (let i = 0; i < pageModel.count; ++i) {
            const page = pageModel.get(i)
            page.width = Qt.binding(() => view.width)
            page.height = Qt.binding(() => view.height)
        }
    }
    Component.onCompleted: fitPages()

    ListView {
        id: view
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: markers.top
        anchors.bottomMargin: 8
        clip: true
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        boundsBehavior: Flickable.StopAtBounds
        model: ObjectModel {
            id: pageModel
            onCountChanged: root.fitPages()
        }
        onCurrentIndexChanged: {
            if (typeof root.pageChangedAction === "function")
                root.pageChangedAction(currentIndex)
        }
    }

    Item {
        id: markers
        objectName: "markers"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 8

        readonly property real spacing: 8
        readonly property real totalShare: {
            let sum = 0
            for (let i = 0; i < root.count; ++i)
                sum += root.markerShare(i)
            return sum
        }
        readonly property real spreadWidth: Math.max(0, width - spacing * Math.max(0, root.count - 1))

        Repeater {
            model: root.count

            Rectangle {
                required property int index

                x: {
                    let left = 0
                    for (let i = 0; i < index; ++i)
                        left += markers.spreadWidth * root.markerShare(i) / markers.totalShare + markers.spacing
                    return left
                }
                width: markers.totalShare > 0
                       ? markers.spreadWidth * root.markerShare(index) / markers.totalShare : 0
                height: 8
                radius: 4
                color: ControlMath.mix(Colors.inkMuted, Colors.ink, root.markerWeight(index))
            }
        }
    }
}
