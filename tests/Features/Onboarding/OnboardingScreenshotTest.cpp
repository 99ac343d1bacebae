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

/// Whether `item` is one a person reads or presses.
bool isContent(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")
           || item->inherits("QQuickControl");
}

/// The texts, fields and controls drawn below `item`.
void collectContent(QQuickItem *item, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : item->childItems()) {
        if (!drawn(child))
            continue;
        if (isContent(child) && child->height() > 0)
            found.append(child);
        collectContent(child, found);
    }
}

/// The horizontal extent of `item` in `root`'s coordinates.
std::pair<qreal, qreal> span(const QQuickItem *item, const QQuickItem *root)
{
    const qreal left = item->mapToItem(root, QPointF(0, 0)).x();
    return {left, left + item->width()};
}

/// How far `item` reaches past the sides of the card it sits on, if any.
qreal pastItsCard(const QQuickItem *item, const QQuickItem *root)
{
    const QQuickItem *card = item->parentItem();
    while (card && !card->inherits("QQuickPane"))
        card = card->parentItem();
    if (!card)
        return 0;
    const auto [left, right] = span(item, root);
    const auto [cardLeft, cardRight] = span(card, root);
    return std::max(cardLeft - left, right - cardRight);
}

/// How the step's content fits its area between the header and the footer.
struct Fit
{
    /// How far the last content reaches below the end of the step's area
    /// (or the footer's top, if higher) once scrolled to the end; at most 0
    /// when all of it can be seen.
    qreal overhang = 0;
    /// How far the step's area or the footer reaches past the window's
    /// sides, or a text or control past the card it sits on.
    qreal sideways = 0;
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
    for (const QQuickItem *part : {area, footer}) {
        const auto [left, right] = span(part, root);
        fit.sideways = std::max({fit.sideways, -left, right - root->width()});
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
    QList<QQuickItem *> content;
    collectContent(area, content);
    qreal lowest = 0;
    for (const QQuickItem *item : std::as_const(content)) {
        lowest = std::max(lowest, item->mapToItem(root, QPointF(0, item->height())).y());
        fit.sideways = std::max(fit.sideways, pastItsCard(item, root));
    }
    fit.overhang = lowest - std::min(areaBottom, footerTop);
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
    // The public hub has no multilingual model: the card says so.
    EXPECT_TRUE(shoot(3, u"4-language-english-no-multilingual-model"_s));
    // A hub that serves one.
    qputenv("QUENVO_MODEL_HUB", "http://127.0.0.1:9");
    EXPECT_TRUE(shoot(3, u"4-language-english"_s));
    settings().setPrimaryModel(ModelKind::multilingual);
    settings().setMultilingualLanguage(u"fr-FR"_s);
    EXPECT_TRUE(shoot(3, u"4-language-french"_s));
    qunsetenv("QUENVO_MODEL_HUB");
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

// Every step in the languages with the longest words (German, Russian), a
// mirrored one (Arabic) and one of CJK glyphs (Japanese).
class OnboardingLanguageScreenshotTest : public OnboardingScreenshotTest, public testing::WithParamInterface<const char *>
{
};

TEST_P(OnboardingLanguageScreenshotTest, EveryStep)
{
    const QString language = QString::fromLatin1(GetParam());
    AppLanguage::apply(language);
    for (int step = 0; step < 7; ++step)
        EXPECT_TRUE(shoot(step, u"%1-%2"_s.arg(language).arg(step + 1)));
    EXPECT_TRUE(shoot(2, u"%1-3-smallest-window"_s.arg(language), QSize(520, 480)));
    AppLanguage::apply(u"system"_s);
}

INSTANTIATE_TEST_SUITE_P(Languages, OnboardingLanguageScreenshotTest, testing::Values("de", "ru", "ar", "ja"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// Every step in its longest state, in English, in the languages with the
// longest texts and in a CJK one, at the default and the smallest window
// size: the footer never covers the step,
// the step scrolls to its end with a scroll bar that says so whenever there
// is more, and nothing reaches past the window's sides or its card's.
class OnboardingFitTest : public OnboardingScreenshotTest, public testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        grant(PermissionKind::microphone, PermissionStatus::denied);
        grant(PermissionKind::accessibility, PermissionStatus::denied);
        grant(PermissionKind::inputMonitoring, PermissionStatus::denied);
        hotkeys->setTaken({HotkeyPreset::primaryDefault().combo});
        modelState(ModelDownloadState::failed(u"Model download failed: Couldn't connect to server."_s));
    }
    void TearDown() override { AppLanguage::apply(u"system"_s); }
};

TEST_P(OnboardingFitTest, EveryStepEndsAboveTheFooterOrScrollsToIt)
{
    const QSize size = GetParam();
    for (const char *language : {"en", "de", "ru", "ja"}) {
        AppLanguage::apply(QString::fromLatin1(language));
        for (int step = 0; step < 7; ++step) {
            SCOPED_TRACE(testing::Message() << language << " step " << step + 1);
            Fit fit;
            PageScreenshot::render(atStep(step), false, size, {}, 300,
                                   [&fit](QQuickItem *root) { fit = measure(root); });
            EXPECT_LE(fit.overhang, 0);
            EXPECT_LE(fit.sideways, 0);
            EXPECT_TRUE(fit.scrollBarShown || !fit.overflows);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, OnboardingFitTest, testing::Values(window, QSize(520, 480)),
                         [](const testing::TestParamInfo<QSize> &info) {
                             return info.param == window ? std::string("DefaultSize") : std::string("SmallestSize");
                         });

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
