// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Dialogs

// What OpenFileDialog shows; made only when it opens.
FileDialog {
    required property Item chooser

    fileMode: chooser.multiple ? FileDialog.OpenFiles : FileDialog.OpenFile
    title: chooser.title
    acceptLabel: chooser.acceptLabel
    nameFilters: chooser.nameFilters
    currentFolder: chooser.currentFolder
    onAccepted: chooser.accepted(selectedFiles)
}
