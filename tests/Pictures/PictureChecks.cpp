// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureChecks.h"

#include "ScreenPicture.h"

#include "Core/Models/AppSection.h"
#include "DesignSystem/ThemePalette.h"
#include "DesignSystem/ThemeTint.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// Pixels of tolerance for rounding where a control meets an edge.
constexpr int slack = 1;
/// The ring lies this far outside its control (the gap, then the stroke).
constexpr int ringDistance = 3;
/// The width of a sidebar row's icon area, from its leading edge.
constexpr int iconArea = 48;

std::string text(const QColor &colour)
{
    return colour.name().toStdString();
}

// For failure messages: a rectangle at 10,20 that is 300 wide and 40 high reads "10,20 300x40".
std::string text(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

// The limit is on relative luminance, from 0 for black to 1 for white, so a mid grey of 0.3 does
// not count as dark.
bool isDark(const QColor &colour)
{
    return ThemeTint::relativeLuminance(colour) < 0.1;
}

// The control with the keyboard focus: the deepest focused node, as the
// focus scopes around it count as focused too.
std::optional<AtSpiDriver::Shown> focusedIn(const QList<AtSpiDriver::Shown> &controls)
{
    // Each match replaces the one before, so the last in the list wins. This is the deepest one
    // only as long as the list names a scope before the controls within it.
    std::optional<AtSpiDriver::Shown> deepest;
    for (const AtSpiDriver::Shown &control : controls)
        if (control.focused && !control.rect.isEmpty())
            deepest = control;
    return deepest;
}

} // namespace

// The driver is held by reference and must outlive this object. The accent and the dark flag get
// their values from setDark(), which needs m_theme set first.
PictureChecks::PictureChecks(AtSpiDriver &app, AppTheme theme, bool dark)
    : m_app(app)
    , m_theme(theme)
{
    setDark(dark);
}

// The accent depends on the appearance, so both change together; a stale accent would make the
// ring check look for the wrong colour.
void PictureChecks::setDark(bool dark)
{
    m_dark = dark;
    m_accent = ThemePalette::spec(m_theme).accent.resolved(dark);
}

bool PictureChecks::looksDark(const QRect &area)
{
    const QImage picture = ScreenPicture::grabStill(area);
    return isDark(ScreenPicture::commonColour(picture, picture.rect()));
}

QImage PictureChecks::capture(const QRect &frame, const QString &name, const QString &folder) const
{
    const QImage picture = ScreenPicture::grabStill(frame);
    // A picture that cannot be saved fails the test but is still returned, so the checks on it go
    // on.
    EXPECT_FALSE(ScreenPicture::save(picture, folder, name).isEmpty()) << name.toStdString();
    return picture;
}

void PictureChecks::expectBackground(const QImage &picture, const QRect &frame, const QRect &area) const
{
    // The picture's origin is the frame's corner: with the frame at 100,50, an area at 120,90 is
    // found at 20,40 in the picture.
    const QColor background = ScreenPicture::commonColour(picture, area.translated(-frame.topLeft()));
    EXPECT_EQ(isDark(background), m_dark) << "background " << text(background) << " in " << text(area);
    // "Not dark" alone would let a mid grey of 0.3 pass as light, so the light appearance must
    // also be above 0.6.
    if (!m_dark) {
        EXPECT_GT(ThemeTint::relativeLuminance(background), 0.6) << "background " << text(background);
    }
}

QRect PictureChecks::pageArea(const QRect &window, const QRect &sidebarRow)
{
    // Below the menu bar and the banner's place, beside the sidebar.
    const int top = window.top() + 90;
    // The sidebar's side is taken from where its row lies, so this works for right-to-left layouts
    // too. With the row ending at x 209, the page starts at 217, clear of the sidebar's edge.
    if (sidebarRow.center().x() < window.center().x())
        return QRect(QPoint(sidebarRow.right() + 8, top), window.bottomRight());
    return QRect(QPoint(window.left(), top), QPoint(sidebarRow.left() - 8, window.bottom()));
}

void PictureChecks::expectWindowParts(const QImage &picture, const QRect &window, const QRect &sidebarRow) const
{
    // The same offset as in pageArea(), so that sidebar and page are sampled from the same height
    // down.
    const int top = window.top() + 90;
    expectBackground(picture, window, QRect(sidebarRow.left(), top, sidebarRow.width(), window.bottom() - top));
    expectBackground(picture, window, pageArea(window, sidebarRow));
    expectBackground(picture, window, QRect(window.left(), window.top(), window.width(), 12)); // the menu bar
}

void PictureChecks::expectInside(const QRect &frame)
{
    expectInside(frame, m_app.shown());
}

void PictureChecks::expectInside(const QRect &frame, const QList<AtSpiDriver::Shown> &controls)
{
    for (const AtSpiDriver::Shown &control : controls) {
        // An empty rectangle has no place to compare, and the frame is the window itself.
        if (control.rect.isEmpty() || control.role == u"frame"_s)
            continue;
        // Only the sides are compared, so a control scrolled out below still passes. With a frame
        // from 0 to 799, a right edge at 800 is within the slack and 801 fails.
        EXPECT_TRUE(control.rect.left() >= frame.left() - slack && control.rect.right() <= frame.right() + slack)
            << control.role.toStdString() << " \"" << control.name.toStdString() << "\" at " << text(control.rect)
            << " reaches past the window " << text(frame);
    }
}

void PictureChecks::expectTextsRead(const QRect &frame, const QImage &picture, const QString &role)
{
    // The tree is read now but the picture was taken earlier, so the window must not have moved or
    // scrolled in between.
    for (const AtSpiDriver::Shown &control : m_app.shown()) {
        // A control partly outside the frame is passed over, since the picture does not show all
        // of it.
        if (control.role != role || !frame.contains(control.rect) || control.rect.isEmpty())
            continue;
        const QRect area = control.rect.translated(-frame.topLeft());
        const QColor behind = ScreenPicture::commonColour(picture, area);
        EXPECT_GE(ScreenPicture::strongestContrast(picture, area, behind), 3.0)
            << control.role.toStdString() << " \"" << control.name.toStdString() << "\" on " << text(behind);
    }
}

void PictureChecks::expectSidebarIconsStandOut()
{
    for (AppSection section : allCases<AppSection>()) {
        const QRect row = m_app.screenRect(u"list item"_s, title(section));
        ASSERT_FALSE(row.isEmpty()) << rawValue(section).toStdString();
        if (m_app.isSelected(u"list item"_s, title(section)))
            continue; // the selected row's fill is the accent
        // Each row is grabbed by itself, so the icon's rectangle below counts from the row's own
        // corner.
        const QImage picture = ScreenPicture::grabStill(row);
        const QColor behind = ScreenPicture::commonColour(picture, picture.rect());
        // The icon sits at the row's leading edge: the right one in a right-to-left language.
        const QRect icon = QGuiApplication::layoutDirection() == Qt::RightToLeft
                               ? QRect(row.width() - iconArea, 0, iconArea, row.height())
                               : QRect(0, 0, iconArea, row.height());
        // The bar is lower than the 3.0 for text in expectTextsRead().
        EXPECT_GE(ScreenPicture::strongestContrast(picture, icon, behind), 2.0)
            << rawValue(section).toStdString() << "'s icon on " << text(behind);
    }
}

void PictureChecks::expectRingAfter(const QString &key, const QRect &frame, const QString &name, const QString &folder)
{
    // xdotool sends the key through the X server, so it goes to whichever window has the keyboard
    // at that moment.
    ASSERT_EQ(QProcess::execute(u"xdotool"_s, {u"key"_s, key}), 0);
    const bool moved = QTest::qWaitFor([&] { return !m_app.focused().isEmpty(); }, 2000);
    ASSERT_TRUE(moved) << key.toStdString() << " focused nothing in " << name.toStdString();
    const QImage picture = capture(frame, name, folder);
    // One walk of the tree serves both checks: where the focus settled
    // (scrolled into view), and that nothing reaches past the window.
    const QList<AtSpiDriver::Shown> controls = m_app.shown();
    expectInside(frame, controls);
    const std::optional<AtSpiDriver::Shown> focused = focusedIn(controls);
    // Ends the check here if nothing is focused, as the lines below read the control's fields.
    ASSERT_TRUE(focused);
    const std::string what = focused->role.toStdString() + " \"" + focused->name.toStdString() + "\" at "
                             + text(focused->rect);
    EXPECT_TRUE(frame.contains(focused->rect)) << what << " is out of view in " << text(frame);
    if (focused->role == u"list item"_s)
        return; // a sidebar row draws its ring inside itself
    // The ring is looked for outside the control's rectangle, at ringDistance, in the accent of
    // the current appearance. Part of it may be missing, as 0.6 is enough.
    const double coverage =
        ScreenPicture::ringCoverage(picture, focused->rect.translated(-frame.topLeft()), m_accent, ringDistance);
    EXPECT_GE(coverage, 0.6) << "no ring of " << text(m_accent) << " around " << what;
}

bool PictureChecks::focusedIs(const QString &role, const QString &name)
{
    const std::optional<AtSpiDriver::Shown> focused = focusedIn(m_app.shown());
    // With nothing focused the answer is false, which callers can use to check that the focus has
    // left a control.
    return focused && focused->role == role && focused->name == name;
}

bool PictureChecks::waitForChange(const QRect &frame, const QImage &before)
{
    // Images of different sizes are unequal, so `before` must be a grab of this same frame or the
    // wait ends at once. Gives false if nothing changes within three seconds.
    return QTest::qWaitFor([&] { return ScreenPicture::grabStill(frame, 500) != before; }, 3000);
}
