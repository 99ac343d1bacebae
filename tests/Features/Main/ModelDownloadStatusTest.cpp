// SPDX-License-Identifier: GPL-3.0-or-later
// One model's files as the pages show them: the state, the progress and what
// may be done now, for the dictation and the file-transcription model.
#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Main/CoordinatorCommands.h"
#include "Features/Main/ModelDownloadStatus.h"
#include "Support/CoroTest.h"
#include "Support/FakeModelManager.h"
#include "Support/MockAppContext.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using State = ModelDownloadState;

// Checks how a model's download state, progress and allowed actions are shown for two status
// objects of the same kind, one for dictation and one for batch use. A state is placed in the fake
// manager, the coordinator reads it back, and the status objects follow the coordinator; the
// buttons go the other way, through the commands to the manager. This printer makes failed
// comparisons show readable text, and it has to be in the global namespace, like QString, for
// GoogleTest to find it.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// One handled event may queue the next, so several rounds are run. It does not wait for time to
// pass, so work that depends on a timer may still be open afterwards.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

struct ModelDownloadStatusTest : ::testing::Test
{
    ModelDownloadStatusTest()
    {
        // Both get the same kind, so any difference between them comes from the batch flag alone.
        for (ModelDownloadStatus *status : {&dictation, &batch}) {
            status->setCoordinator(&app.coordinator());
            status->setCommands(&app.commands());
            status->setKind(ModelKind::multilingual);
        }
        batch.setBatch(true);
    }

    /// The coordinator ends up holding `state` for the model of `status`, as
    /// read back from the manager.
    void put(ModelDownloadStatus &status, const State &state)
    {
        // The manager keeps separate states for the two uses, so the same kind can be ready for
        // one and missing for the other. Changing the map alone is not enough: the coordinator has
        // to refresh before the status sees it.
        if (status.batch()) {
            models->batchStates.insert(status.kind(), state);
            CoroTest::run(app.coordinator().refreshBatchDownloadStates());
        } else {
            models->states.insert(status.kind(), state);
            CoroTest::run(app.coordinator().refreshDownloadStates());
        }
    }

    /// "download delete repair reveal" for the allowed actions.
    static QString allowed(const ModelDownloadStatus &status)
    {
        // The order of the words is fixed, so one string comparison also catches an action that
        // should not be allowed. No action gives an empty string.
        QStringList parts;
        if (status.canDownload())
            parts << u"download"_s;
        if (status.canDelete())
            parts << u"delete"_s;
        if (status.canRepair())
            parts << u"repair"_s;
        if (status.canReveal())
            parts << u"reveal"_s;
        return parts.join(u' ');
    }

    // Declared before the app, whose function captures this member; in the other order it could be
    // used before it is built.
    std::shared_ptr<FakeModelManager> models = std::make_shared<FakeModelManager>();
    MockAppContext app{[this](std::shared_ptr<SettingsStore> settings) {
        return MockAppContext::withModels(*MockEnvironment::make(std::move(settings)), models);
    }};
    // Declared after the app, so both status objects are destroyed while the coordinator they
    // point to is still alive.
    ModelDownloadStatus dictation;
    ModelDownloadStatus batch;
};

} // namespace

TEST_F(ModelDownloadStatusTest, EachStateAllowsItsOwnActions)
{
    struct Case {
        State state;
        const char *name;
        const char *dictationActions;
        const char *batchActions;
    };
    // Nothing may be done while a download or compilation runs, and a failure allows another
    // download. Ready is where the two differ: only the dictation model offers a repair.
    const Case cases[] = {
        {State::notDownloaded(), "notDownloaded", "download", "download"},
        {State::downloading(0.5), "downloading", "", ""},
        {State::compiling(), "compiling", "", ""},
        {State::ready(), "ready", "delete repair reveal", "delete reveal"},
        {State::failed(u"disk full"_s), "failed", "download", "download"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        put(dictation, c.state);
        put(batch, c.state);
        EXPECT_EQ(dictation.stateName(), QString::fromLatin1(c.name));
        EXPECT_EQ(batch.stateName(), QString::fromLatin1(c.name));
        EXPECT_EQ(allowed(dictation), QString::fromLatin1(c.dictationActions));
        EXPECT_EQ(allowed(batch), QString::fromLatin1(c.batchActions));
        EXPECT_EQ(batch.failureMessage(), c.state.message);
    }
}

TEST_F(ModelDownloadStatusTest, AKindTheCoordinatorDoesNotKnowYetIsNotDownloaded)
{
    // Nothing was put in or refreshed, so the coordinator has no state for this kind, and the
    // status has to supply its own default.
    EXPECT_EQ(dictation.stateName(), u"notDownloaded"_s);
    EXPECT_EQ(dictation.diskSize(), 0);
    EXPECT_EQ(allowed(dictation), u"download"_s);
}

TEST_F(ModelDownloadStatusTest, PercentIsTruncatedAndFractionClamped)
{
    struct Case {
        double fraction;
        int percent;
        double clamped;
    };
    // 0.427 is cut to 42, and 0.999 stays at 99 so that 100 means complete. Values outside 0 to 1
    // are clamped, and nan needs care because every ordering comparison with it is false.
    const Case cases[] = {{0.0, 0, 0.0},   {0.427, 42, 0.427}, {0.999, 99, 0.999}, {1.0, 100, 1.0},
                          {1.7, 100, 1.0}, {-0.2, 0, 0.0},     {std::numeric_limits<double>::quiet_NaN(), 0, 0.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fraction);
        put(dictation, State::downloading(c.fraction));
        EXPECT_EQ(dictation.percent(), c.percent);
        EXPECT_DOUBLE_EQ(dictation.fraction(), c.clamped);
    }
}

TEST_F(ModelDownloadStatusTest, TheButtonsReachTheManagerAndFollowItsAnswers)
{
    QSignalSpy changed(&dictation, &ModelDownloadStatus::changed);
    // The call only starts the work; the manager's answer arrives while settle() runs.
    dictation.download();
    settle();
    EXPECT_EQ(models->downloads, QList<ModelKind>{ModelKind::multilingual});
    EXPECT_EQ(dictation.stateName(), u"ready"_s);
    EXPECT_EQ(dictation.diskSize(), 1000) << "the size is read when the download ends";
    EXPECT_GT(changed.count(), 0);

    dictation.download(); // complete: nothing to fetch
    settle();
    // The count stays at one: a finished model is not requested from the manager again.
    EXPECT_EQ(models->downloads.size(), 1);

    dictation.remove();
    settle();
    EXPECT_EQ(models->deletions, QList<ModelKind>{ModelKind::multilingual});
    EXPECT_EQ(dictation.stateName(), u"notDownloaded"_s);
    // The size has to go back to zero with the files, or the page would show space that is no
    // longer used.
    EXPECT_EQ(dictation.diskSize(), 0);
}

TEST_F(ModelDownloadStatusTest, LoadedAndWarmingBelongToTheDictationModelOfTheirKindOnly)
{
    // No kind is set here, so it keeps the one it was made with.
    ModelDownloadStatus english;
    english.setCoordinator(&app.coordinator());
    english.setCommands(&app.commands());
    // Starting from another primary model makes the switch below a real change.
    app.settings().setPrimaryModel(ModelKind::english);
    put(dictation, State::ready());
    CoroTest::run(app.coordinator().switchModel(ModelKind::multilingual));
    settle();
    EXPECT_TRUE(dictation.isLoaded());
    // It has the same kind as the loaded model, so only the batch flag can make this false.
    EXPECT_FALSE(batch.isLoaded());
    EXPECT_FALSE(english.isLoaded());
    EXPECT_FALSE(dictation.isWarmingUp()) << "the warm-up has ended";
}
