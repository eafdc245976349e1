import QtQuick
import Morvane

// The card a tooltip shows: a title over a body, as text (`title`, `body`) or
// as views (`titleComponent`, `bodyComponent`, which win when set). The card
// is as wide as its caller asks; the height follows the content.
Surface {
    id: card

    property string title: ""
    property string body: ""
    property Component titleComponent: null
    property Component bodyComponent: null

    inset: 16
    width: App.env.isDesktop ? 350 : 250

    Column {
        width: card.width - 2 * card.inset
        spacing: 8

        Loader {
            width: parent.width
            sourceComponent: card.titleComponent ? card.titleComponent : titleText
        }
        Loader {
            width: parent.width
            sourceComponent: card.bodyComponent ? card.bodyComponent : bodyText
        }
    }

    Component {
        id: titleText
        Text {
            text: card.title
            wrapMode: Text.Wrap
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: Colors.ink
        }
    }
    Component {
        id: bodyText
        Text {
            text: card.body
            wrapMode: Text.Wrap
            font.pixelSize: 16
            font.weight: Font.Medium
            color: Colors.ink
        }
    }
}
