// SPDX-License-Identifier: GPL-3.0-or-later
// What the components do beyond drawing: sizes that follow from their
// paddings, shrinking figures, the banner's one action, the dot's pulse.
#include "DesignSystem/Symbols.h"
#include "QuickFixture.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

using ComponentsTest = QuickFixture;
using namespace Qt::StringLiterals;

// Builds small QML snippets with the fixture's show() and checks how the resulting items behave.
// Parts inside them are found by object name, then read through their properties, clicked, or
// compared with pixels of a grabbed frame. show() has to come first, because child() searches the
// item shown last. Animated values are polled with a time limit rather than read at once.
TEST_F(ComponentsTest, SurfaceIsExactlyItsPaddedContent)
{
    QQuickItem *surface = show("Surface { padding: 16; radius: 14; elevation: 1; Rectangle { implicitWidth: 100; implicitHeight: 40 } }");
    ASSERT_NE(surface, nullptr);
    // 100 + 2 * 16 = 132 wide and 40 + 2 * 16 = 72 high; neither radius nor elevation may add to
    // the size.
    EXPECT_EQ(surface->width(), 132);
    EXPECT_EQ(surface->height(), 72);
}

TEST_F(ComponentsTest, StatFigureShrinksBeforeItIsTruncated)
{
    // Equal limits mean the short figure must keep its full 26 pixels. The nine-digit one must
    // shrink yet stay whole, and only the longest is cut, after shrinking to between 15 and 16.
    const struct
    {
        const char *value;
        double minSize, maxSize;
        bool truncated;
    } cases[] = {
        {"42", 26, 26, false},
        {"123,456,789", 15.6, 25, false},
        {"123,456,789,012,345,678,901", 15, 16, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        QQuickItem *card = show(QByteArray("StatCard { width: 150; label: \"Words\"; value: \"") + c.value + "\" }");
        ASSERT_NE(card, nullptr);
        QQuickItem *value = card->findChild<QQuickItem *>(QStringLiteral("value"));
        ASSERT_NE(value, nullptr);
        // font.pixelSize is a grouped property; QObject::property does not follow the dot, while
        // QQmlProperty does.
        const double size = QQmlProperty::read(value, QStringLiteral("font.pixelSize")).toDouble();
        EXPECT_GE(size, c.minSize);
        EXPECT_LE(size, c.maxSize);
        EXPECT_EQ(value->property("truncated").toBool(), c.truncated);
        EXPECT_EQ(value->property("lineCount").toInt(), 1);
        // show() adds each new item to the same window, so the old card must go before the next
        // one is shown.
        delete card;
    }
}

TEST_F(ComponentsTest, ChipKeepsItsWidthInANarrowRow)
{
    // The row is far narrower than the caption, so a chip that let the layout squeeze it would end
    // up near 20 wide.
    QQuickItem *row = show("RowLayout { width: 20; Chip { objectName: \"chip\"; text: \"A rather long caption\" } }");
    ASSERT_NE(row, nullptr);
    QQuickItem *chip = child("chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_GT(chip->width(), 100);
    EXPECT_EQ(chip->width(), chip->implicitWidth());
}

TEST_F(ComponentsTest, ErrorBannerDismissesOnceFromItsCloseButton)
{
    QQuickItem *banner = show("ErrorBanner { width: 300; message: \"Something failed\" }");
    ASSERT_NE(banner, nullptr);
    // QQuickItem has no such signal to point to at compile time, so it is named by string and
    // looked up at run time.
    QSignalSpy dismissed(banner, SIGNAL(dismiss()));
    QQuickItem *close = child("dismissButton");
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, close->mapToScene(close->boundingRect().center()).toPoint());
    EXPECT_EQ(dismissed.count(), 1);
    // Clicks near the left edge at half height, away from the button; the count must stay at the 1
    // from before.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(20, int(banner->height() / 2)));
    EXPECT_EQ(dismissed.count(), 1) << "only the close button dismisses";
}

TEST_F(ComponentsTest, StatusDotPulsesUnlessMotionIsReduced)
{
    QQuickItem *dot = show("StatusDot { pulsing: true }");
    ASSERT_NE(dot, nullptr);
    QQuickItem *ring = child("ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(dot->width(), 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ring->scale() > 1.2; }, 2000));

    desktop.setReduceMotion(true);
    // The resting state is scale 1.0 with opacity 0.6. Both are required, so a pulse merely
    // passing one of the values does not count.
    ASSERT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(ring->scale(), 1.0) && qAbs(ring->opacity() - 0.6) < 0.01; }, 2000));
    // Reaching rest once is not enough: a pulse that went on would move the scale away during this
    // wait.
    QTest::qWait(300);
    EXPECT_DOUBLE_EQ(ring->scale(), 1.0) << "stays at rest";

    desktop.setReduceMotion(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ring->scale() > 1.2; }, 2000));
    // With motion allowed again, the dot's own switch must stop the pulse too.
    dot->setProperty("pulsing", false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(ring->scale(), 1.0); }, 2000));
}

TEST_F(ComponentsTest, ChecklistRowDoneShowsACheckAndDims)
{
    QQuickItem *row = show("ChecklistRow { width: 300; done: true; icon: \"mic\"; title: \"Allow the microphone\" }");
    ASSERT_NE(row, nullptr);
    QQuickItem *badge = child("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->property("text").toString(), Symbols::glyph(QStringLiteral("checkmark")));
    EXPECT_DOUBLE_EQ(row->opacity(), 0.7);
    // The other state is read without waiting, so glyph and opacity must both follow the property
    // at once.
    row->setProperty("done", false);
    EXPECT_EQ(badge->property("text").toString(), Symbols::glyph(QStringLiteral("mic")));
    EXPECT_DOUBLE_EQ(row->opacity(), 1.0);
}

TEST_F(ComponentsTest, SpeedAccuracyBarFillsTheLeadingCapsules)
{
    QQuickItem *bar = show("SpeedAccuracyBar { value: 0.65; segments: 5 }");
    ASSERT_NE(bar, nullptr);
    // 0.65 * 5 = 3.25, which fills 3 capsules.
    EXPECT_EQ(bar->property("filled").toInt(), 3);
    const QImage shot = render();
    const QColor accent = theme.current().accent;
    for (int i = 0; i < 5; ++i) {
        // Samples one point in each capsule, at x = 7, 24, 41, 58 and 75. The grabbed image is in
        // device pixels, so the point is multiplied by the ratio.
        const QColor c = shot.pixelColor(QPointF(i * 17 + 7, 2).toPoint() * shot.devicePixelRatio());
        EXPECT_EQ(c == accent, i < 3) << "capsule " << i;
    }
    // No segments is a valid input: nothing is filled and no width may remain for gaps.
    bar->setProperty("segments", 0);
    render();
    EXPECT_EQ(bar->property("filled").toInt(), 0);
    EXPECT_EQ(bar->implicitWidth(), 0);
}

TEST_F(ComponentsTest, ShortcutHintDrawsOneCapPerTextAndSpeaksOnce)
{
    QQuickItem *hint = show("ShortcutHint { caps: [\"Ctrl\", \"Alt\", \"Space\", \"Space\"]; accessibleName: \"Shortcut Ctrl+Alt+Space\" }");
    ASSERT_NE(hint, nullptr);
    const QList<QQuickItem *> caps = hint->childItems();
    int shown = 0;
    // Child items can include some that draw no cap, so only those at least 20 wide are counted.
    for (QQuickItem *cap : caps)
        shown += cap->width() >= 20 ? 1 : 0;
    EXPECT_EQ(shown, 4); // equal texts still make two caps
    EXPECT_GT(hint->width(), 4 * 20);
    // Accessible.name is an attached property; the item's QML context is needed to resolve the
    // name Accessible.
    EXPECT_EQ(QQmlProperty::read(hint, QStringLiteral("Accessible.name"), qmlContext(hint)).toString(), QStringLiteral("Shortcut Ctrl+Alt+Space"));
}

namespace {

// The texts under `item` that show fewer characters than they hold.
QStringList truncatedTexts(const QQuickItem *item)
{
    QStringList texts;
    // An item without these properties returns an invalid QVariant, which toBool() reads as false,
    // so the walk can visit items of any type.
    if (item->isVisible() && item->property("truncated").toBool())
        texts << item->property("text").toString();
    for (const QQuickItem *child : item->childItems())
        texts << truncatedTexts(child);
    return texts;
}

// Counts the item itself and everything below it. The class name must match exactly, so subclasses
// of the text item are not counted.
int textCount(const QQuickItem *item)
{
    int count = qstrcmp(item->metaObject()->className(), "QQuickText") == 0;
    for (const QQuickItem *child : item->childItems())
        count += textCount(child);
    return count;
}

} // namespace

TEST_F(ComponentsTest, SegmentsAndPickerChoicesShowTheirWholeNames)
{
    // Long names as German and Japanese give them; the wide one is the chosen one.
    QQuickItem *segments = show("ModelSegments { names: [\"Zum Sprechen gedrückt halten\", \"Umschalten\"] }");
    ASSERT_NE(segments, nullptr);
    // Grabbing a frame finishes pending layout first; until then the truncated flags may not be
    // settled.
    render();
    EXPECT_EQ(truncatedTexts(segments), QStringList{});
    delete segments;

    // The list of a picker sized to its field: the check mark's side is wider than the chevron's.
    QQuickItem *picker = show("PickerMenu { fitsWidestChoice: true; model: [\"Turbo\", \"Ausgewogen\", \"Genau\"] }");
    ASSERT_NE(picker, nullptr);
    auto *popup = qvariant_cast<QObject *>(picker->property("popup"));
    ASSERT_NE(popup, nullptr);
    QMetaObject::invokeMethod(popup, "open");
    // opened turns true only after the enter transition has ended, so the list is measured at its
    // final size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 2000));
    render();
    auto *list = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
    ASSERT_NE(list, nullptr);
    // Guards the next check: a list without texts would have no truncated ones and pass for
    // nothing.
    EXPECT_GE(textCount(list), 3);
    EXPECT_EQ(truncatedTexts(list), QStringList{});
    EXPECT_GE(popup->property("width").toDouble(), picker->width());
}

TEST_F(ComponentsTest, OpenFileDialogIsMadeWhenItOpensAndHandsOverTheChosenFiles)
{
    QQuickItem *chooser = show("OpenFileDialog { multiple: true; title: \"Pick recordings\"; acceptLabel: \"Take\";"
                               " nameFilters: [\"Audio (*.wav)\"]; currentFolder: \"file:///tmp\" }");
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(qvariant_cast<QObject *>(chooser->property("dialog")), nullptr);
    QSignalSpy accepted(chooser, SIGNAL(accepted(QVariant)));

    QMetaObject::invokeMethod(chooser, "open");
    auto *dialog = qvariant_cast<QObject *>(chooser->property("dialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->property("visible").toBool());
    EXPECT_EQ(dialog->property("title").toString(), u"Pick recordings"_s);
    EXPECT_EQ(dialog->property("acceptLabel").toString(), u"Take"_s);
    EXPECT_EQ(dialog->property("nameFilters").toStringList(), QStringList{u"Audio (*.wav)"_s});
    EXPECT_EQ(dialog->property("currentFolder").toUrl(), QUrl(u"file:///tmp"_s));
    EXPECT_EQ(dialog->property("fileMode").toInt(), 1); // FileDialog.OpenFiles
    // Changed while the dialog exists, so the mode must follow the chooser and not just be copied
    // when the dialog is made.
    chooser->setProperty("multiple", false);
    EXPECT_EQ(dialog->property("fileMode").toInt(), 0); // FileDialog.OpenFile

    // Accepting hands the dialog's files over as they are.
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_EQ(accepted.size(), 1);
    const QVariant files = accepted.at(0).at(0);
    // The signal carries a plain QVariant, so the type inside is checked too: it must be a real
    // list of URLs, not a script value.
    EXPECT_EQ(files.metaType(), QMetaType::fromType<QList<QUrl>>());
    EXPECT_EQ(files, dialog->property("selectedFiles"));
}
