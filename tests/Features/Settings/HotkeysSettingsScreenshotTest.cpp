// SPDX-License-Identifier: GPL-3.0-or-later
// The Hotkeys page rendered offscreen for a person to look at: the defaults,
// two additional shortcuts with a conflict and overrides, a recording in
// progress with a taken primary shortcut, and no shortcut at all; light and dark.
#include "FakeHotkeysApp.h"
#include "Support/PageScreenshot.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/ShortcutRules.h"
#include "Platform/Desktop/DesktopLayer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Quenvo_Features_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

using namespace Qt::StringLiterals;

namespace {

const QByteArray page = "import Quenvo.Features.Settings\nHotkeysSettingsView {}";

class HotkeysSettingsScreenshot : public ::testing::Test, protected FakeHotkeysApp
{
};

/// Shows the page the desktop session `environment` describes, as the
/// compositor's `offer` and the desktop's `abilities` make it; with nothing
/// given, the process's own session again.
void useSession(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                const CompositorOffer &offer = {}, const DesktopBackendChoice::Abilities &abilities = {})
{
    DesktopLayer::instance().configure(
        {DesktopBackendChoice::choose(DesktopSession::detect(environment), offer, abilities), nullptr});
}

} // namespace

TEST_F(HotkeysSettingsScreenshot, Defaults)
{
    ASSERT_TRUE(PageScreenshot::save(u"HotkeysSettings"_s, u"defaults"_s, page));
}

TEST_F(HotkeysSettingsScreenshot, TwoAdditionalShortcuts)
{
    SettingsStore &settings = app.settings();
    QList<HotkeyPreset> presets = ShortcutRules::withNewPreset(ShortcutRules::withNewPreset(settings.presets()));
    presets[1].name = u"Spanish email"_s;
    presets[1].model = ModelKind::multilingual;
    presets[1].language = u"es-ES"_s;
    presets[1].polish = PolishTone::cleanup;
    presets[1].insertMode = InsertMode::both;
    presets[2].combo = {49, KeyCombo::option}; // the primary's: both warn
    presets[2].activation = HotkeyActivationMode::toggle;
    settings.setPresets(presets);
    settings.setCancelCombo({0, 0}); // a typing key: cautioned
    ASSERT_TRUE(PageScreenshot::save(u"HotkeysSettings"_s, u"two-additional"_s, page, QSize(788, 1300)));
}

TEST_F(HotkeysSettingsScreenshot, RecordingWhileThePrimaryIsTaken)
{
    hotkeys->setTaken({{49, KeyCombo::option}});
    const QString target = ShortcutRules::recordingTarget(app.settings().presets().first().id);
    // Each picture starts its own recording: a page that closes ends the one it showed.
    for (const bool dark : {false, true}) {
        app.coordinator().beginHotkeyRecording(target, [](const KeyCombo &) {});
        ASSERT_EQ(app.coordinator().hotkeyRecordingTarget(), target);
        const QImage picture = PageScreenshot::render(page, dark);
        ASSERT_FALSE(picture.isNull());
        const QString file = PageScreenshot::path(u"HotkeysSettings"_s, u"recording-taken"_s, dark);
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(picture.save(file));
        app.coordinator().endHotkeyRecording();
    }
}

TEST_F(HotkeysSettingsScreenshot, NoShortcutAtAllWithTheCancelKeyOff)
{
    app.settings().setPresets({});
    app.settings().setCancelKeyEnabled(false);
    ASSERT_TRUE(PageScreenshot::save(u"HotkeysSettings"_s, u"empty-cancel-off"_s, page));
}

namespace {

/// The page in a KDE Plasma Wayland session, whose desktop holds the
/// shortcuts; the process's own session again afterwards.
class KdeHeldShortcutsScreenshot : public HotkeysSettingsScreenshot
{
protected:
    void SetUp() override
    {
        QProcessEnvironment kde;
        kde.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
        kde.insert(u"WAYLAND_DISPLAY"_s, u"wayland-0"_s);
        kde.insert(u"XDG_CURRENT_DESKTOP"_s, u"KDE"_s);
        CompositorOffer kwin;
        kwin.connected = true;
        for (const char *global : {"wl_seat", "zwlr_data_control_manager_v1", "org_kde_kwin_fake_input"})
            kwin.globals.insert(QString::fromLatin1(global), 4);
        useSession(kde, kwin);
    }
    void TearDown() override
    {
        DesktopLayer::instance().noteHeldShortcuts({});
        useSession();
    }
};

} // namespace

TEST_F(KdeHeldShortcutsScreenshot, TheKeysPlasmaHoldsEachShortcutOn)
{
    QList<HotkeyPreset> presets = ShortcutRules::withNewPreset(app.settings().presets());
    presets[1].combo = {2, KeyCombo::control | KeyCombo::option};
    app.settings().setPresets(presets);
    // The user moved the first to Meta+D in System Settings; the second has no keys there.
    DesktopLayer::instance().noteHeldShortcuts(
        {HeldShortcuts::Status::bound, {}, {{u"Alt+space"_s, u"Meta+D"_s}, {u"Ctrl+Alt+d"_s, QString()}}});
    ASSERT_TRUE(PageScreenshot::save(u"HotkeysSettings"_s, u"kde-held"_s, page));
}

TEST_F(KdeHeldShortcutsScreenshot, APortalWithoutGlobalShortcutsIsSaidWithWhatToDo)
{
    DesktopLayer::instance().noteHeldShortcuts({HeldShortcuts::Status::missing, {}, {}});
    ASSERT_TRUE(PageScreenshot::save(u"HotkeysSettings"_s, u"kde-portal-missing"_s, page));
}

namespace {

/// The page in a GNOME Wayland session, where Quenvo's shortcuts go into
/// GNOME's custom keyboard shortcuts at the user's word; the process's own
/// session again afterwards.
class GnomeShortcutScreenshot : public HotkeysSettingsScreenshot
{
protected:
    void SetUp() override
    {
        QProcessEnvironment gnome;
        gnome.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
        gnome.insert(u"WAYLAND_DISPLAY"_s, u"wayland-0"_s);
        gnome.insert(u"DISPLAY"_s, u":1"_s);
        gnome.insert(u"XDG_CURRENT_DESKTOP"_s, u"GNOME"_s);
        DesktopBackendChoice::Abilities abilities;
        abilities.gnomeCustomShortcuts = true;
        useSession(gnome, {}, abilities);
    }
    void TearDown() override
    {
        useSession();
    }
};

} // namespace

TEST_F(GnomeShortcutScreenshot, TheShortcutGoesIntoGnomesOwnAndAltSpaceIsTakenThere)
{
    // The default Alt+Space is GNOME's window menu: the card says so.
    ASSERT_TRUE(PageScreenshot::save(u"HotkeysSettings"_s, u"gnome-add"_s, page));
}
