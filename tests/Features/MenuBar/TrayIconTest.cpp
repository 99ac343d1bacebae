// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Runtime/VirtualClock.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/MenuBar/TrayIcon.h"
#include "Features/MenuBar/TrayIconLook.h"
#include "Features/MenuBar/TrayPanelPlacement.h"
#include "Platform/Desktop/FakeTrayHostMonitor.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Host = TrayHostMonitor::Host;

// Checks how the tray icon looks for each status, where its panel opens and when the icon is
// present at all. The look and the placement are pure functions, tested with plain values. The
// icon itself needs two things at once, the user's setting and a tray host, and the fixture
// controls both through a settings file and a fake host monitor.
TEST(TrayIconLook, OneSymbolPerStatusAndAPulseOnlyWhileListening)
{
    const struct
    {
        DictationStatus status;
        const char16_t *symbol;
    } cases[] = {
        {DictationStatus::idle(), u"waveform"},
        {DictationStatus::listening(), u"waveform.badge.mic"},
        {DictationStatus::processing(), u"waveform.path.ecg"},
        {DictationStatus::inserting(), u"text.cursor"},
        {DictationStatus::paused(), u"pause.circle"},
        {DictationStatus::error(u""_s), u"exclamationmark.triangle"},
        {DictationStatus::error(u"Microphone unavailable"_s), u"exclamationmark.triangle"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TrayIconLook::symbol(c.status), QString::fromUtf16(c.symbol));
        EXPECT_EQ(TrayIconLook::pulses(c.status, true), c.status.kind == DictationStatus::Kind::listening);
        // The second argument can switch the pulse off altogether, even while listening.
        EXPECT_FALSE(TrayIconLook::pulses(c.status, false));
    }
    // The opacity falls from 1.0 to 0.35 at half the period and is back at 1.0 at its end, so
    // repeating it shows no jump.
    EXPECT_DOUBLE_EQ(TrayIconLook::pulseOpacity(0), 1.0);
    EXPECT_NEAR(TrayIconLook::pulseOpacity(TrayIconLook::pulsePeriodMs / 2), 0.35, 1e-9);
    EXPECT_DOUBLE_EQ(TrayIconLook::pulseOpacity(TrayIconLook::pulsePeriodMs), 1.0);
}

TEST(TrayPanelPlacement, BesideTheIconOrThePointerAndOnScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    // Centring on the first icon gives 1000 + 12 - 160 = 852 for the left edge.
    const QSize panel(320, 500);
    // The panel keeps this distance from the icon and the screen edges. In the corner, centring
    // would give 1910 - 160 = 1750, and 1750 + 320 passes 1920, so the panel moves left. With the
    // pointer at 100 the result would be -60, so it moves right to the gap.
    const int gap = TrayPanelPlacement::gap;
    // A top panel: below the icon, centred on it.
    EXPECT_EQ(TrayPanelPlacement::topLeft(QRect(1000, 0, 24, 24), {}, panel, screen), QPoint(852, 24 + gap));
    // A bottom panel: above the icon.
    EXPECT_EQ(TrayPanelPlacement::topLeft(QRect(1000, 1056, 24, 24), {}, panel, screen),
              QPoint(852, 1056 - gap - 500));
    // An icon in the corner: the panel stays inside the screen.
    EXPECT_EQ(TrayPanelPlacement::topLeft(QRect(1900, 0, 20, 20), {}, panel, screen),
              QPoint(1920 - gap - 320, 20 + gap));
    // No icon place: the pointer stands in.
    EXPECT_EQ(TrayPanelPlacement::topLeft(QRect(), QPoint(100, 1070), panel, screen), QPoint(gap, 1070 - gap - 500));
}

namespace {

struct TrayIconFixture : ::testing::Test
{
    QTemporaryDir dir;
    VirtualClock clock;
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(
        std::make_unique<QSettings>(dir.filePath(u"s.conf"_s), QSettings::NativeFormat));
    // Built from the settings and the clock, so it has to come after them.
    AppCoordinator coordinator{MockEnvironment::make(settings), clock};
    FakeTrayHostMonitor hosts;
};

} // namespace

TEST_F(TrayIconFixture, WaitsForATrayAndFollowsTheSetting)
{
    settings->setShowMenuBarExtra(true);
    TrayIcon icon(coordinator, *settings, hosts);
    EXPECT_FALSE(icon.isInserted()); // no tray yet
    hosts.setHost(Host::xembed);
    // Insertion may come some time after the host appears, so it is polled with a limit. Changes
    // of the setting are checked directly further down, because they take effect at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return icon.isInserted(); }, 2000));
    EXPECT_EQ(icon.symbol(), u"waveform"_s);

    settings->setShowMenuBarExtra(false);
    EXPECT_FALSE(icon.isInserted());
    hosts.setHost(Host::statusNotifier); // a tray appearing does not bring back a hidden icon
    // That something does not happen cannot be polled for, so this gives a late insertion time to
    // show up.
    QTest::qWait(400);
    EXPECT_FALSE(icon.isInserted());
    settings->setShowMenuBarExtra(true);
    // The host arrived while the icon was hidden, and it must still count now without being
    // announced again.
    EXPECT_TRUE(icon.isInserted());
}

TEST_F(TrayIconFixture, RenderedIconHasInk)
{
    const QImage image = TrayIcon::render(u"waveform"_s, 1.0).pixmap(22, 22).toImage();
    int inked = 0;
    // The image's own size is used because the pixmap may differ from the size asked for. Only
    // pixels more than half opaque count, which leaves out faint edges.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 128;
    EXPECT_GT(inked, 20); // the icon font's glyph was drawn, not an empty square
}
