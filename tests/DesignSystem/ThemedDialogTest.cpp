// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/PageScreenshot.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A confirmation with a destructive action, and an alert whose only button
// is a standard one: both must draw in the theme, not the stock style.
const QByteArray dialogs = R"qml(
import QtQuick
import QtQuick.Controls
import Quenvo.DesignSystem
Item {
    id: root
    property bool alert: false
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    Rectangle {
        anchors.fill: parent
        color: Theme.current.bg
    }
    ThemedDialog {
        id: confirm
        width: 420
        title: "Clear all history?"
        Label {
            width: confirm.availableWidth
            wrapMode: Text.Wrap
            text: "This permanently deletes every saved transcript on this computer. This can’t be undone."
        }
        footer: DialogFooter {
            PrimaryButtonStyle {
                text: "Clear Everything"
                tint: Theme.palette.danger
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
            }
            SecondaryButtonStyle {
                text: "Cancel"
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
    }
    ThemedDialog {
        id: failure
        width: 420
        title: "Couldn't relaunch Quenvo"
        standardButtons: Dialog.Ok
        Label {
            width: failure.availableWidth
            wrapMode: Text.Wrap
            text: "The program could not be started."
        }
    }
    // Opened once the item is in its window: a popup needs the window's overlay.
    Timer {
        interval: 0
        running: true
        onTriggered: (root.alert ? failure : confirm).open()
    }
})qml";

} // namespace

// Both screenshots of the first pair come from the same QML: its zero-interval timer opens the
// confirmation unless the root's alert property is true, so passing that one property switches to
// the dialog with the standard OK button.
TEST(ThemedDialogTest, ConfirmationAndAlertInBothDirections)
{
    EXPECT_TRUE(PageScreenshot::save(u"ThemedDialog"_s, u"confirmation"_s, dialogs, {560, 320}, {}, 300));
    // The key must match the QML property name exactly, since the timer reads root.alert to choose
    // which dialog to open.
    EXPECT_TRUE(PageScreenshot::save(u"ThemedDialog"_s, u"standard-button"_s, dialogs, {560, 320},
                                     {{u"alert"_s, true}}, 300));
    // The direction belongs to the whole application, not to one picture. The QML binds
    // LayoutMirroring to it and lets children inherit it, so the dialog is mirrored without a
    // property of its own.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(PageScreenshot::save(u"ThemedDialog"_s, u"right-to-left"_s, dialogs, {560, 320}, {}, 300));
    // Put back for whatever runs later in the same process. The checks above are EXPECT, not
    // ASSERT, so a failed screenshot still reaches this line.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
