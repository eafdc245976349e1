import QtQuick
import QtQuick.Layouts
import Morvane

// The player's settings. Edits stay in the form's working copy, so nothing
// changes until "Save changes"; leaving drops what was not saved.
GameMenuScaffold {
    id: screen

    readonly property OptionsForm form: App.newOptionsForm(screen)

    title: "Options"

    ColumnLayout {
        spacing: 32

        // The window exists only on desktop platforms.
        Loader {
            objectName: "displaySection"
            Layout.fillWidth: true
            active: App.env.isDesktop
            visible: active

            sourceComponent: AnimatedEntry {
                alignment: Qt.AlignTop | Qt.AlignLeft

                LabeledSurface {
                    width: parent.width
                    label: "Display"

                    Column {
                        width: parent.width
                        spacing: 16

                        OptionRow {
                            width: parent.width
                            label: "Window mode"
                            OptionChoiceButtons { choices: screen.form.windowModes }
                        }
                        OptionRow {
                            width: parent.width
                            label: "Aspect ratio"
                            OptionChoiceButtons { choices: screen.form.aspectRatios }
                        }
                        OptionRow {
                            width: parent.width
                            label: "UI scaling"
                            OptionChoiceButtons { choices: screen.form.uiScalings }
                        }
                    }
                }
            }
        }

        AnimatedEntry {
            Layout.fillWidth: true
            alignment: Qt.AlignTop | Qt.AlignLeft

            LabeledSurface {
                objectName: "audioSection"
                width: parent.width
                label: "Audio"

                Column {
                    width: parent.width
                    spacing: 16

                    OptionRow {
                        width: parent.width
                        label: "Master volume"
                        GameSlider {
                            objectName: "masterVolumeSlider"
                            value: screen.form.masterVolume
                            changedAction: function (value) { screen.form.masterVolume = value; }
                        }
                    }
                    OptionRow {
                        width: parent.width
                        label: "Effects volume"
                        GameSlider {
                            objectName: "effectsVolumeSlider"
                            value: screen.form.effectsVolume
                            changedAction: function (value) { screen.form.effectsVolume = value; }
                        }
                    }
                    OptionRow {
                        width: parent.width
                        label: "Music volume"
                        GameSlider {
                            objectName: "musicVolumeSlider"
                            value: screen.form.musicVolume
                            changedAction: function (value) { screen.form.musicVolume = value; }
                        }
                    }
                }
            }
        }

        AnimatedEntry {
            Layout.fillWidth: true
            alignment: Qt.AlignTop | Qt.AlignLeft

            LabeledSurface {
                objectName: "gameplaySection"
                width: parent.width
                label: "Gameplay"

                // The speed each round starts at; the turn bar changes it
                // for the round being played.
                OptionRow {
                    width: parent.width
                    label: "Playback speed"
                    OptionChoiceButtons { choices: screen.form.playbackSpeeds }
                }
            }
        }

        AnimatedEntry {
            Layout.fillWidth: true
            alignment: Qt.AlignTop | Qt.AlignLeft

            LabeledSurface {
                objectName: "accessibilitySection"
                width: parent.width
                label: "Accessibility"

                Column {
                    width: parent.width
                    spacing: 16

                    OptionRow {
                        objectName: "screenTransitionsRow"
                        width: parent.width
                        label: "Screen transitions"
                        OptionChoiceButtons { choices: screen.form.screenTransitions }
                    }
                    OptionRow {
                        objectName: "coloursRow"
                        width: parent.width
                        label: "Colours"
                        OptionChoiceButtons { choices: screen.form.colours }
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        AnimatedEntry {
            Layout.fillWidth: true
            alignment: Qt.AlignBottom | Qt.AlignHCenter

            ColumnLayout {
                width: parent.width
                spacing: 16

                // A failed save loses nothing: the working copy stays, and a
                // profile that could not be written can be written again.
                Rectangle {
                    objectName: "errorNote"
                    Layout.fillWidth: true
                    visible: screen.form.error !== ""
                    implicitHeight: note.implicitHeight + 24
                    radius: 8
                    color: Colors.dangerWash
                    border.color: Colors.danger
                    border.width: 2

                    RowLayout {
                        id: note
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 16

                        GameText {
                            objectName: "errorText"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: screen.form.error
                            color: Colors.dangerInk
                        }
                        GameSurfaceButton {
                            objectName: "retryButton"
                            visible: screen.form.canRetryWrite
                            text: "Try again"
                            pressedAction: screen.form.canRetryWrite
                                           ? function () { screen.form.retryWrite(); } : null
                        }
                    }
                }

                GridLayout {
                    Layout.fillWidth: true
                    columns: App.env.isDesktop ? 3 : 1
                    columnSpacing: 16
                    rowSpacing: 16

                    GameSurfaceButton {
                        objectName: "saveButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: "Save changes"
                        shadow: true
                        pressedAction: screen.form.canSave ? function () { screen.form.save(); } : null
                    }
                    GameSurfaceButton {
                        objectName: "discardButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: "Discard changes"
                        shadow: true
                        pressedAction: screen.form.canDiscard ? function () { screen.form.discard(); } : null
                    }
                    GameSurfaceButton {
                        objectName: "resetButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: "Reset to default"
                        shadow: true
                        pressedAction: function () { screen.form.resetToDefault(); }
                    }
                }
            }
        }
    }
}
