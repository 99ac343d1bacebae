// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickFixture.h"

#include "DesignSystem/FocusRingTracker.h"

#include <QTest>

namespace {

// Two buttons in a page that scrolls, the second far below the fold.
const QByteArray page = R"(
import QtQuick.Controls
Item {
    width: 300; height: 200
    Flickable {
        objectName: "page"
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        Column {
            id: column
            x: 20
            PrimaryButtonStyle { objectName: "near"; text: "Near" }
            Item { width: 1; height: 900 }
            SecondaryButtonStyle { objectName: "far"; text: "Far" }
            Item { width: 1; height: 20 }
        }
    }
    FocusRing { objectName: "ring" }
})";

// Checks that the focus ring follows keyboard focus and stays away for the pointer. The page has
// one button in view and one some 900 pixels further down a scrolling area 200 high, with the ring
// as a sibling of that area. Each test shows the page, sends a key or click, renders a frame so
// that the tracker is up to date, and then reads its state.
class FocusRingTest : public QuickFixture
{
protected:
    // Searches the view's object tree, where show() puts the page. The type must match as well as
    // the name, otherwise this is null.
    FocusRingTracker *ring() const { return view->findChild<FocusRingTracker *>(QStringLiteral("ring")); }
};

} // namespace

TEST_F(FocusRingTest, TabDrawsTheRingAndScrollsTheControlIntoView)
{
    ASSERT_NE(show(page), nullptr);
    ASSERT_NE(ring(), nullptr);
    QQuickItem *near = child("near");
    QQuickItem *far = child("far");
    QQuickItem *flick = child("page");
    EXPECT_FALSE(ring()->shown());

    QTest::keyClick(view.get(), Qt::Key_Tab);
    ASSERT_TRUE(near->hasActiveFocus());
    render();
    ASSERT_TRUE(ring()->shown());
    const QRectF bounds = near->mapRectToScene(near->boundingRect());
    // The ring lies 4 pixels outside on each side: a button of 100 by 30 would give a ring of 108
    // by 38.
    EXPECT_EQ(ring()->ring(), bounds.adjusted(-4, -4, 4, 4)); // the gap, then the stroke
    EXPECT_GT(ring()->radius(), 4);

    QTest::keyClick(view.get(), Qt::Key_Tab);
    ASSERT_TRUE(far->hasActiveFocus());
    render();
    // The far button lies below the 900-pixel spacer, so showing it in a 200-pixel view takes a
    // contentY above 700.
    EXPECT_GT(flick->property("contentY").toReal(), 700);
    const QRectF farBounds = far->mapRectToScene(far->boundingRect());
    EXPECT_TRUE(QRectF(0, 0, 300, 200).contains(farBounds)) << "scrolled into view";
    EXPECT_TRUE(ring()->visibleArea().contains(ring()->ring()));
}

TEST_F(FocusRingTest, AClickShowsNoRing)
{
    ASSERT_NE(show(page), nullptr);
    QQuickItem *near = child("near");
    const QPoint centre = near->mapToScene(QPointF(near->width() / 2, near->height() / 2)).toPoint();
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre);
    render();
    EXPECT_FALSE(ring()->shown());

    // Brings the ring up first, so the click after it has something to hide.
    QTest::keyClick(view.get(), Qt::Key_Tab);
    render();
    EXPECT_TRUE(ring()->shown());
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre);
    render();
    EXPECT_FALSE(ring()->shown()) << "the pointer hides it again";
}
