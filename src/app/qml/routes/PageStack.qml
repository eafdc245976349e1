import QtQuick
import Morvane

// A page stack rebuilt from a list of keys, bottom to top. Pages are kept by
// key: a key that stays keeps its page (and the screen's state), a new key
// fades its page in, a key that goes fades its page out. Nothing pops pages
// directly; the owner changes the keys.
Item {
    id: stack

    // Keys bottom to top.
    property var keys: []
    // Keys whose pages are dialogs: the page below stays visible behind a
    // translucent barrier.
    property var dialogKeys: []
    // key -> Component of the screen; a key may share another's screen.
    property var components: ({})
    // key -> address of the screen's QML file, for screens that are not
    // needed at once: their types are loaded when their page is first made
    // rather than with the stack's owner, which the first frame waits for.
    property var sources: ({})
    // key -> initial properties of a screen given by its address.
    property var screenProperties: ({})
    // The toolkit's usual page duration.
    property int duration: 300

    // key -> page item, live and fading in or out.
    property var _pages: ({})

    // A page's screen has just been made.
    signal screenCreated(string key, Item screen)

    function page(key) {
        const p = _pages[key];
        return p && !p.leaving ? p : null;
    }

    function screen(key) {
        const p = page(key);
        return p ? p.screen : null;
    }

    function _rebuild() {
        const pages = _pages;
        for (const key in pages) {
            if (keys.indexOf(key) < 0 && !pages[key].leaving)
                pages[key].leave();
        }
        for (let i = 0; i < keys.length; ++i) {
            const key = keys[i];
            let p = pages[key];
            if (p && p.leaving) {
                p.destroy();
                p = null;
            }
            if (!p) {
                const component = components[key] || null;
                const source = sources[key] || "";
                if (!component && !source) {
                    console.warn("No screen for page", key);
                    continue;
                }
                p = pageComponent.createObject(stack, {
                    key: key,
                    dialog: dialogKeys.indexOf(key) >= 0,
                    screenComponent: component,
                    screenSource: source,
                    screenProperties: screenProperties[key] || {}
                });
                pages[key] = p;
            }
            p.z = i;
        }
        _pages = pages;
        _updateCovered();
    }

    // A page under a fully shown opaque page is not drawn.
    function _updateCovered() {
        let covered = false;
        for (let i = keys.length - 1; i >= 0; --i) {
            const p = _pages[keys[i]];
            if (!p)
                continue;
            p.visible = !covered;
            if (!p.dialog && p.shown)
                covered = true;
        }
    }

    function _forget(p) {
        if (_pages[p.key] === p)
            delete _pages[p.key];
        p.destroy();
        _updateCovered();
    }

    onKeysChanged: _rebuild()
    Component.onCompleted: _rebuild()

    Component {
        id: pageComponent

        Item {
            id: pageItem

            property string key
            property bool dialog: false
            property Component screenComponent
            property url screenSource
            property var screenProperties
            property bool leaving: false
            property bool shown: false
            readonly property Item screen: loader.item

            function leave() {
                // A page on its way out takes no more input: a second click of
                // a double click must not run its action again.
                enabled = false;
                leaving = true;
                shown = false;
                stack._updateCovered();
                fadeOut.start();
            }

            anchors.fill: parent
            opacity: 0

            // Dialog pages keep the page below in view, dimmed.
            Rectangle {
                anchors.fill: parent
                visible: pageItem.dialog
                color: Colors.barrier
                opacity: 0.5
            }

            // Takes the pointer so pages below are not reached through it.
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
                onWheel: wheel => wheel.accepted = true
            }

            Loader {
                id: loader
                anchors.fill: parent
                onLoaded: stack.screenCreated(pageItem.key, item)
                Component.onCompleted: {
                    if (pageItem.screenComponent)
                        sourceComponent = pageItem.screenComponent;
                    else
                        setSource(pageItem.screenSource, pageItem.screenProperties);
                }
            }

            NumberAnimation on opacity {
                id: fadeIn
                to: 1
                duration: stack.duration
                easing.type: pageItem.dialog ? Easing.Linear : Easing.OutCubic
                onFinished: {
                    pageItem.shown = true;
                    stack._updateCovered();
                }
            }

            NumberAnimation {
                id: fadeOut
                target: pageItem
                property: "opacity"
                to: 0
                duration: stack.duration
                easing.type: pageItem.dialog ? Easing.Linear : Easing.InCubic
                onFinished: stack._forget(pageItem)
            }
        }
    }
}
