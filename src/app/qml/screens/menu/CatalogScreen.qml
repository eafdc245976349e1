import QtQuick
import Morvane

// Every effect and piece kind of the game. Pressing a kind shows its details
// and its move pattern beside the lists (below them on touch screens);
// pressing it again puts them away.
GameMenuScaffold {
    id: screen

    readonly property CatalogModel catalog: CatalogModel {}
    readonly property real detailWidth: 500
    readonly property real gap: 32

    title: menu ? menu.titleOf(Pages.catalog) : ""

    Item {
        id: page

        readonly property bool beside: App.env.isDesktop

        implicitHeight: beside ? Math.max(lists.implicitHeight, details.implicitHeight)
                               : lists.implicitHeight + (details.active ? screen.gap + details.implicitHeight : 0)

        Column {
            id: lists
            objectName: "catalogLists"
            // Room is made in the frame the details start to show, not
            // before: on a busy machine the two would otherwise come a frame
            // apart, and a slow frame is a long one.
            width: page.beside && details.showing ? page.width - screen.detailWidth - screen.gap
                                                  : page.width
            spacing: screen.gap

            Repeater {
                model: screen.catalog.sections

                AnimatedEntry {
                    id: entry
                    required property string key
                    required property string label
                    required property var tooltip
                    alignment: Qt.AlignLeft | Qt.AlignVCenter
                    width: lists.width

                    InfoSurface {
                        objectName: "section_" + entry.key
                        width: entry.width
                        label: entry.label
                        description: entry.tooltip

                        Loader {
                            width: parent.width
                            sourceComponent: entry.key === "effects" ? effectList
                                             : entry.key === "playerPieces" ? lineList
                                             : entry.key === "specialPieces" ? specialList
                                             : enemyList
                        }
                    }
                }
            }
        }

        Loader {
            id: details
            objectName: "catalogDetails"
            readonly property bool showing: item !== null && item.contentOpacity > 0
            active: screen.catalog.selected !== null
            x: page.beside ? lists.width + screen.gap : 0
            y: page.beside ? 0 : lists.height + screen.gap
            width: page.beside ? screen.detailWidth : page.width

            sourceComponent: AnimatedEntry {
                alignment: page.beside ? (Qt.AlignRight | Qt.AlignVCenter)
                                       : (Qt.AlignBottom | Qt.AlignHCenter)

                Column {
                    width: details.width
                    spacing: screen.gap

                    LabeledSurface {
                        objectName: "pieceDetailsSurface"
                        width: parent.width
                        label: "Piece Details"

                        PieceDetail {
                            objectName: "pieceDetail"
                            width: parent.width
                            kind: screen.catalog.selected
                            showDescription: true
                        }
                    }

                    LabeledSurface {
                        objectName: "movePatternSurface"
                        width: parent.width
                        label: "Move Pattern"

                        MovePatternGrid {
                            objectName: "movePattern"
                            width: parent.width
                            kind: screen.catalog.selected
                        }
                    }
                }
            }
        }
    }

    Component {
        id: effectList
        KindFlow {
            objectName: "effectList"
            spacing: 8

            Repeater {
                model: screen.catalog.effects

                EffectChip {
                    required effect
                }
            }
        }
    }

    Component {
        id: lineList
        KindFlow {
            objectName: "lineList"
            Repeater {
                model: screen.catalog.pieceLines

                Row {
                    id: line
                    required property string key
                    required property var kinds
                    objectName: "line_" + key
                    spacing: 4

                    Repeater {
                        model: line.kinds

                        Row {
                            required property var modelData
                            required property int index
                            spacing: 4

                            TierArrow {
                                visible: index > 0
                            }
                            KindButton {
                                catalog: screen.catalog
                                kind: modelData
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: specialList
        KindFlow {
            objectName: "specialList"
            Repeater {
                model: screen.catalog.specialPieces
                KindButton {
                    required kind
                    catalog: screen.catalog
                }
            }
        }
    }

    Component {
        id: enemyList
        KindFlow {
            objectName: "enemyList"
            Repeater {
                model: screen.catalog.enemyPieces
                KindButton {
                    required kind
                    catalog: screen.catalog
                }
            }
        }
    }

    // The chips and buttons of a surface: a centred grid that wraps.
    component KindFlow: InlineFlow {
        horizontalAlignment: Qt.AlignHCenter
        spacing: 16
        lineSpacing: 8
    }
}
