// SPDX-License-Identifier: GPL-3.0-or-later
// The onboarding window rendered offscreen at each of its seven steps, in
// the states a person should look at, light and dark.
#include "OnboardingFixture.h"

#include "Support/PageScreenshot.h"

#include "Core/Settings/AppLanguage.h"

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Quenvo_Features_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

namespace {

/// The window's default size.
constexpr QSize window(680, 600);

/// The view moved on to `step` (0 to 6).
QByteArray atStep(int step)
{
    return "import Quenvo.Features.Onboarding\n"
           "OnboardingView { Component.onCompleted: { for (let i = 0; i < "
        + QByteArray::number(step) + "; ++i) flow.goNext() } }";
}

/// Whether `item` and every item above it are drawn.
bool drawn(const QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
    return true;
}

/// The lowest bottom edge, in `root`'s coordinates, of the texts, fields and
/// controls drawn below `item`.
qreal lowestContent(const QQuickItem *item, const QQuickItem *root)
{
    qreal lowest = 0;
    for (const QQuickItem *child : item->childItems()) {
        if (!drawn(child))
            continue;
        const bool content = child->inherits("QQuickText") || child->inherits("QQuickTextInput")
                             || child->inherits("QQuickTextEdit") || child->inherits("QQuickControl");
        if (content && child->height() > 0)
            lowest = std::max(lowest, child->mapToItem(root, QPointF(0, child->height())).y());
        lowest = std::max(lowest, lowestContent(child, root));
    }
    return lowest;
}

/// How the step's content fits its area between the header and the footer.
struct Fit
{
    /// How far the last content reaches below the end of the step's area
    /// (or the footer's top, if higher) once scrolled to the end; at most 0
    /// when all of it can be seen.
    qreal overhang = 0;
    bool overflows = false;
    bool scrollBarShown = false;
};

Fit measure(QQuickItem *root)
{
    Fit fit;
    auto *area = root->findChild<QQuickItem *>(u"stepArea"_s);
    auto *footer = root->findChild<QQuickItem *>(u"footer"_s);
    auto *bar = root->findChild<QQuickItem *>(u"stepScrollBar"_s);
    if (!area || !footer || !bar) {
        ADD_FAILURE() << "the step area, its scroll bar or the footer is missing";
        return fit;
    }
    const qreal extent = area->property("contentHeight").toReal() - area->height();
    fit.overflows = extent > 0;
    // Read before scrolling: a scroll bar that shows only while it moves
    // tells nobody at rest that there is more.
    const auto *handle = bar->property("contentItem").value<QQuickItem *>();
    fit.scrollBarShown = drawn(bar) && handle && drawn(handle);
    area->setProperty("contentY", std::max<qreal>(0, extent));
    const qreal areaBottom = area->mapToItem(root, QPointF(0, area->height())).y();
    const qreal footerTop = footer->mapToItem(root, QPointF(0, 0)).y();
    fit.overhang = lowestContent(area, root) - std::min(areaBottom, footerTop);
    return fit;
}

class OnboardingScreenshotTest : public OnboardingFixture
{
protected:
    /// Saves the window moved on to `step` (0 to 6) as `state`.
    static bool shoot(int step, const QString &state, QSize size = window)
    {
        // Long enough for the pages' slide to end.
        return PageScreenshot::save(u"Onboarding"_s, state, atStep(step), size, {}, 500);
    }

    void modelState(const ModelDownloadState &state)
    {
        models->states.insert(ModelKind::english, state);
        CoroTest::run(coordinator().refreshDownloadStates());
    }
};

} // namespace

TEST_F(OnboardingScreenshotTest, WelcomeAndPermissions)
{
    EXPECT_TRUE(shoot(0, u"1-welcome"_s));
    EXPECT_TRUE(shoot(0, u"1-welcome-smallest-window"_s, QSize(520, 480)));
    EXPECT_TRUE(shoot(1, u"2-microphone-unknown"_s));
    grant(PermissionKind::microphone, PermissionStatus::denied);
    EXPECT_TRUE(shoot(1, u"2-microphone-no-sound-server"_s));
    grant(PermissionKind::microphone, PermissionStatus::restricted);
    EXPECT_TRUE(shoot(1, u"2-microphone-no-microphone"_s));
    grant(PermissionKind::microphone, PermissionStatus::granted);
    EXPECT_TRUE(shoot(1, u"2-microphone-granted"_s));
    grant(PermissionKind::accessibility, PermissionStatus::denied);
    grant(PermissionKind::inputMonitoring, PermissionStatus::denied);
    EXPECT_TRUE(shoot(2, u"3-accessibility-off-no-x11"_s));
    grant(PermissionKind::accessibility, PermissionStatus::granted);
    grant(PermissionKind::inputMonitoring, PermissionStatus::granted);
    EXPECT_TRUE(shoot(2, u"3-accessibility-granted"_s));
}

TEST_F(OnboardingScreenshotTest, LanguageAndShortcut)
{
    EXPECT_TRUE(shoot(3, u"4-language-english"_s));
    settings().setPrimaryModel(ModelKind::multilingual);
    settings().setMultilingualLanguage(u"fr-FR"_s);
    EXPECT_TRUE(shoot(3, u"4-language-french"_s));
    EXPECT_TRUE(shoot(4, u"5-hotkey"_s));
    hotkeys->setTaken({HotkeyPreset::primaryDefault().combo});
    EXPECT_TRUE(shoot(4, u"5-hotkey-taken"_s));
}

TEST_F(OnboardingScreenshotTest, ModelDownloadStates)
{
    EXPECT_TRUE(shoot(5, u"6-download-not-downloaded"_s));
    modelState(ModelDownloadState::downloading(0.42));
    EXPECT_TRUE(shoot(5, u"6-download-downloading"_s));
    modelState(ModelDownloadState::compiling());
    EXPECT_TRUE(shoot(5, u"6-download-preparing"_s));
    modelState(ModelDownloadState::failed(
        u"Model download failed: Couldn't connect to server. Check your internet connection and try again; the "
        "download resumes where it stopped."_s));
    EXPECT_TRUE(shoot(5, u"6-download-failed"_s));
    modelState(ModelDownloadState::ready());
    EXPECT_TRUE(shoot(5, u"6-download-ready"_s));
}

TEST_F(OnboardingScreenshotTest, TryIt)
{
    EXPECT_TRUE(shoot(6, u"7-try-it"_s));
}

TEST_F(OnboardingScreenshotTest, EveryStepInGerman)
{
    AppLanguage::apply(u"de"_s);
    for (int step = 0; step < 7; ++step)
        EXPECT_TRUE(shoot(step, u"de-%1"_s.arg(step + 1)));
    AppLanguage::apply(u"system"_s);
}

// Every step, in its longest state, in the languages with the longest texts
// and in the smallest window: the footer never covers the step, the step
// scrolls to its end, and a scroll bar says so whenever there is more.
TEST_F(OnboardingScreenshotTest, EveryStepEndsAboveTheFooterOrScrollsToIt)
{
    grant(PermissionKind::microphone, PermissionStatus::denied);
    grant(PermissionKind::accessibility, PermissionStatus::denied);
    grant(PermissionKind::inputMonitoring, PermissionStatus::denied);
    hotkeys->setTaken({HotkeyPreset::primaryDefault().combo});
    modelState(ModelDownloadState::failed(u"Model download failed: Couldn't connect to server."_s));
    struct Case
    {
        const char *language;
        QSize size;
    };
    for (const Case &c : {Case{"en", window}, Case{"de", window}, Case{"ru", window}, Case{"de", QSize(520, 480)}}) {
        AppLanguage::apply(QString::fromLatin1(c.language));
        for (int step = 0; step < 7; ++step) {
            SCOPED_TRACE(testing::Message() << c.language << " " << c.size.width() << "x" << c.size.height()
                                            << " step " << step + 1);
            Fit fit;
            PageScreenshot::render(atStep(step), false, c.size, {}, 300,
                                   [&fit](QQuickItem *root) { fit = measure(root); });
            EXPECT_LE(fit.overhang, 0);
            EXPECT_TRUE(fit.scrollBarShown || !fit.overflows);
        }
    }
    AppLanguage::apply(u"system"_s);
}

TEST_F(OnboardingScreenshotTest, TheNextStepStartsAtItsTop)
{
    qreal contentY = -1;
    PageScreenshot::render(atStep(0), false, QSize(520, 480), {}, 50, [&contentY](QQuickItem *root) {
        auto *area = root->findChild<QQuickItem *>(u"stepArea"_s);
        ASSERT_TRUE(area);
        area->setProperty("contentY", 100);
        QMetaObject::invokeMethod(root->property("flow").value<QObject *>(), "goNext");
        contentY = area->property("contentY").toReal();
    });
    EXPECT_EQ(contentY, 0);
}
