import QtQuick
import Morvane

// Marks an empty slot.
Rectangle {
    implicitWidth: 32
    implicitHeight: 8
    radius: 2
    color: Colors.inkFaint
}
