import QtQuick
import Morvane

// The frame of the main menu and its screens: the backdrop and a page that
// scrolls vertically (even when everything fits, so it always answers a
// drag), with the title bar on top when there is a title. The content is
// stretched to the page's width and at least to the height that is left.
GameScaffold {
    id: root

    property string title: ""
    property MenuRouteState menu: null

    default property alias pageContent: holder.data

    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null
    readonly property real sideMargin: App.env.isDesktop ? 64 : 24
    // On desktop a page without a title bar starts lower, clear of the window's top.
    readonly property real topMargin: App.env.isDesktop ? (title !== "" ? 48 : 96) : 24
    readonly property real bottomMargin: App.env.isDesktop ? 48 : 24

    Flickable {
        id: page
        objectName: "menuPage"
        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        contentWidth: width
        contentHeight: Math.max(height, column.y + column.height + root.bottomMargin)

        Column {
            id: column
            x: root.sideMargin
            y: root.topMargin
            width: page.width - 2 * root.sideMargin
            spacing: 32

            MenuTitleBar {
                id: titleBar
                visible: root.title !== ""
                width: parent.width
                title: root.title
                menu: root.menu
            }

            Item {
                id: holder
                width: parent.width
                height: Math.max(root.child ? root.child.implicitHeight : 0,
                                 page.height - root.topMargin - root.bottomMargin
                                 - (titleBar.visible ? titleBar.height + column.spacing : 0))
            }
        }
    }

    // The content fills the space it is given; its own size only sets the least.
    function fitChild() {
        if (!child)
            return;
        child.width = Qt.binding(() => holder.width);
        child.height = Qt.binding(() => holder.height);
    }
    onChildChanged: fitChild()
    Component.onCompleted: fitChild()
}
