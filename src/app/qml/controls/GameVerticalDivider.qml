import QtQuick

// A thin white rule down the height.
Rectangle {
    implicitWidth: 2
    radius: 2
    color: "#FFFFFF"
}
