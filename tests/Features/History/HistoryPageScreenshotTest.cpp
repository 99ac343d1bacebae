// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the History page for a person to look at: no dictations yet,
// a populated history, a search that finds nothing, and history switched off.
#include "HistoryFixture.h"

#include "Core/AppEnvironment.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Mocks/MockHistoryStore.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/History/HistoryViewModel.h"
#include "Support/CoroTest.h"
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"

#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Draws the History page from a short QML source in several states and saves the pictures; two
// tests go further and check that a typed search draws the same pixels as a fresh one and that the
// toolbar's dialogs open. Entries reach the page through the mock store placed in the app context,
// or through a view model handed over as a property where a search is needed. Store and settings
// are filled in before the page is rendered. The QML modules are static plugins, which have to be
// imported here before the source can name them.
Q_IMPORT_QML_PLUGIN(Quenvo_Features_HistoryPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

namespace {

const QByteArray kPage = "import Quenvo.Features.History\nHistoryWindowView {}\n";

/// The fixture's dictations moved to today, yesterday and the day before.
QList<HistoryEntry> recentHistory()
{
    QList<HistoryEntry> entries = HistoryFixture::entries();
    // Counts on the fixture being newest first. An entry of 2 March is one day back from 3 March
    // and so becomes yesterday's; its clock time is kept and read as local time, which holds it on
    // that day in any time zone.
    const QDate newest = entries.first().date.date();
    for (HistoryEntry &e : entries) {
        const qint64 daysBack = e.date.date().daysTo(newest);
        e.date = QDateTime(QDate::currentDate().addDays(-daysBack), e.date.time());
        if (std::isnan(e.durationSeconds))
            e.durationSeconds = 7;
    }
    entries[1].polished = true;
    entries[1].modelKind = ModelKind::multilingual;
    entries[2].text = u"Let's move the quarterly planning meeting to Thursday afternoon, and ask the design team to "
                      u"bring the updated mock-ups for the onboarding flow, the settings pages and the new history "
                      u"browser so that we can go through them together."_s;
    // The word count is a stored field and does not follow a change of text.
    entries[2].wordCount = HistoryEntry::countWords(entries[2].text);
    return entries;
}

class HistoryPageScreenshotTest : public ::testing::Test
{
protected:
    HistoryPageScreenshotTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~HistoryPageScreenshotTest() override { QLocale::setDefault(QLocale::c()); }

    /// The page as drawn for the search `query`: typed over the whole list
    /// scrolled down a little (`typed`), or searched before the page was made.
    QImage searched(const QString &query, bool typed)
    {
        HistoryViewModel model(store);
        model.setCoordinator(&context.coordinator());
        // Set before loading, so the page starts on the search result; the typed case starts on
        // the whole list instead.
        if (!typed)
            model.setSearchQuery(query);
        CoroTest::run(model.load());
        QImage typedPicture;
        const QImage picture = PageScreenshot::render(
            kPage, false, PageScreenshot::pageSize, {{u"viewModel"_s, QVariant::fromValue<QObject *>(&model)}}, 50,
            [&](QQuickItem *page) {
                if (!typed)
                    return;
                // Found by its objectName, so the page's QML must keep that name. The scroll of
                // 250 moves the list away from where a fresh page starts, which the new search has
                // to make good.
                auto *list = page->findChild<QQuickItem *>(u"historyList"_s);
                list->setProperty("contentY", list->property("contentY").toReal() + 250);
                QTest::qWait(50);
                model.setSearchQuery(query);
                // The search finishes later and the cards are then laid out again; the picture
                // must come after both.
                QTest::qWait(200);
                typedPicture = page->window()->grabWindow();
            });
        return typed ? typedPicture : picture;
    }

    // Must stay above the context, whose callback puts this store in place of the mock
    // environment's own when it builds the environment.
    std::shared_ptr<MockHistoryStore> store = std::make_shared<MockHistoryStore>();
    MockAppContext context{[this](std::shared_ptr<SettingsStore> settings) {
        auto mocks = MockEnvironment::make(settings);
        return std::make_shared<AppEnvironment>(settings, mocks->engine, mocks->audio, mocks->vad, mocks->enhancer,
                                                mocks->insertion, mocks->hotkeys, store, mocks->profiles,
                                                mocks->permissions, mocks->models, mocks->polishModels,
                                                mocks->updates);
    }};
};

} // namespace

TEST_F(HistoryPageScreenshotTest, EmptyHistory)
{
    EXPECT_TRUE(PageScreenshot::save(u"History"_s, u"empty"_s, kPage));
}

TEST_F(HistoryPageScreenshotTest, PopulatedHistory)
{
    store->entries = recentHistory();
    EXPECT_TRUE(PageScreenshot::save(u"History"_s, u"populated"_s, kPage));
}

TEST_F(HistoryPageScreenshotTest, SearchWithoutResult)
{
    store->entries = recentHistory();
    HistoryViewModel model(store);
    model.setCoordinator(&context.coordinator());
    CoroTest::run(model.load());
    // No entry holds this word in its text, application or language.
    model.setSearchQuery(u"invoice"_s);
    EXPECT_TRUE(PageScreenshot::save(u"History"_s, u"no-match"_s, kPage, PageScreenshot::pageSize,
                                     {{u"viewModel"_s, QVariant::fromValue<QObject *>(&model)}}));
}

TEST_F(HistoryPageScreenshotTest, ASearchTypedOverTheListLooksAsTheSameSearchShownAnew)
{
    // The cards on screen show the entries found in place of those they
    // showed: days, counts, chips, heights and the position must all follow.
    store->entries = recentHistory();
    // In turn these find three entries, five, one and none, so the list shrinks by different
    // amounts.
    for (const QString &query : {u"Mail"_s, u"the"_s, u"plants"_s, u"invoice"_s}) {
        const QImage typed = searched(query, true), anew = searched(query, false);
        // Two null pictures would compare equal and pass.
        ASSERT_FALSE(anew.isNull());
        if (typed != anew) {
            typed.save(PageScreenshot::path(u"History"_s, u"typed-"_s + query, false));
            anew.save(PageScreenshot::path(u"History"_s, u"anew-"_s + query, false));
            ADD_FAILURE() << "typing \"" << query.toStdString() << "\" draws another page than searching it anew";
        }
    }
}

TEST_F(HistoryPageScreenshotTest, TheToolbarsDialogsOpenWhenAskedFor)
{
    // Made only when first asked for: each must still open, with its title.
    store->entries = recentHistory();
    const struct
    {
        const char *state;
        QString title;
        std::function<void(QObject *toolbar)> ask;
    } cases[] = {
        {"clear-all", u"Clear all history?"_s, [](QObject *toolbar) { QMetaObject::invokeMethod(toolbar, "clearAllRequested"); }},
        {"export", u"Export History"_s,
         [](QObject *toolbar) { QMetaObject::invokeMethod(toolbar, "exportRequested", Q_ARG(QString, u"markdown"_s)); }},
    };
    for (const auto &c : cases) {
        QImage asked;
        bool opened = false;
        PageScreenshot::render(kPage, false, PageScreenshot::pageSize, {}, 50, [&](QQuickItem *page) {
            QObject *toolbar = nullptr;
            // QML types carry a generated suffix in their class name, so just its beginning is
            // compared.
            for (QObject *child : page->findChildren<QObject *>())
                if (QByteArray(child->metaObject()->className()).startsWith("HistoryToolbar"))
                    toolbar = child;
            // A failure here leaves the callback alone; `opened` then stays false and fails the
            // case below as well.
            ASSERT_TRUE(toolbar);
            c.ask(toolbar);
            QTest::qWait(400);
            // Looked up afresh, since the dialog did not exist before it was asked for. Objects
            // without these properties give an empty title and false.
            for (QObject *child : page->findChildren<QObject *>())
                opened |= child->property("title").toString() == c.title && child->property("opened").toBool();
            asked = page->window()->grabWindow();
        });
        EXPECT_TRUE(opened) << c.state;
        asked.save(PageScreenshot::path(u"History"_s, QString::fromLatin1(c.state), false));
    }
}

TEST_F(HistoryPageScreenshotTest, HistoryOff)
{
    context.settings().setHistoryEnabled(false);
    EXPECT_TRUE(PageScreenshot::save(u"History"_s, u"off"_s, kPage));
}
