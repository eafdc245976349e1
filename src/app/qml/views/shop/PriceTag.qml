import QtQuick
import Morvane

// What something in the shop costs: a small white disc with the price, laid
// over the top right corner of its view. The disc takes no pointer input, so
// the view under it stays fully clickable.
Item {
    id: tag

    property int price: 0
    // The player can pay it now, as the controller's check for what it buys
    // says; a price out of reach is drawn faded, as a piece out of reach is.
    property bool affordable: true

    default property alias content: holder.data

    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0

    Item {
        id: holder
        anchors.fill: parent
    }

    Rectangle {
        objectName: "priceDisc"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 24
        height: 24
        radius: 12
        color: Colors.veilStrong
        antialiasing: true
        opacity: tag.affordable ? 1 : 0.5
        Behavior on opacity { NumberAnimation { duration: 100 } }

        GameText {
            objectName: "priceText"
            anchors.centerIn: parent
            text: tag.price
            color: Colors.pawns
            font.pixelSize: 16
            font.weight: 900
        }
    }
}
