// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the settings-page scaffold with content shorter and taller
// than the page, light and dark.
#include "Support/PageScreenshot.h"

#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Renders two inline QML pages built on the same scaffold; the test itself checks just that save()
// succeeds. The plugin import links in the static module that the pages import by name.
Q_IMPORT_QML_PLUGIN(Quenvo_Features_SettingsPlugin)

using namespace Qt::StringLiterals;

TEST(SettingsTabScaffold, ShortAndTallContent)
{
    const QByteArray shortPage = R"(
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings
SettingsTabScaffold {
    SectionHeader { title: "Section"; subtitle: "The sections sit at the top-left; the background fills the page." }
    Surface { Layout.fillWidth: true; SettingRow { title: "A setting"; help: "Spans the full width." } }
}
)";
    EXPECT_TRUE(PageScreenshot::save(u"SettingsTabScaffold"_s, u"short"_s, shortPage));
    // The repeater creates twelve cards to exceed the page's height. The index starts at 0, so
    // adding 1 titles them "Section 1" to "Section 12".
    const QByteArray tallPage = R"(
import QtQuick
import QtQuick.Layouts
import Quenvo.DesignSystem
import Quenvo.Features.Settings
SettingsTabScaffold {
    Repeater {
        model: 12
        Surface {
            id: card
            required property int index
            Layout.fillWidth: true
            SettingRow { title: "Section " + (card.index + 1); help: "Taller than the window: the page scrolls." }
        }
    }
}
)";
    EXPECT_TRUE(PageScreenshot::save(u"SettingsTabScaffold"_s, u"tall"_s, tallPage));
}
