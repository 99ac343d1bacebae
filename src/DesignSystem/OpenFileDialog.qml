// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The platform's dialog for choosing files to open. The dialog, and the
// dialog libraries under it, are made when it first opens: most sessions
// never choose a file. Emits accepted() with the chosen files' URLs (one
// unless `multiple`).
Item {
    id: root

    property string title
    property string acceptLabel
    property var nameFilters: []
    property url currentFolder
    property bool multiple: false
    // The dialog once it has been opened.
    property QtObject dialog: null

    signal accepted(var files)

    function open() {
        if (!dialog)
            dialog = Qt.createComponent("PlatformFileDialog.qml").createObject(root, { chooser: root });
        dialog.open();
    }
}
