// SPDX-License-Identifier: GPL-3.0-or-later
// The Language & Model page rendered offscreen for a person to look at: the
// models ready, downloading and failed, light and dark.
#include "Support/CoroTest.h"
#include "Support/FakeModelManager.h"
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Settings/SettingsStore.h"

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Quenvo_Features_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

using namespace Qt::StringLiterals;
using State = ModelDownloadState;

namespace {

const QByteArray page = "import Quenvo.Features.Settings\nLanguageModelSettingsView {}";
/// Tall enough for every section of the page.
constexpr QSize tall(788, 1900);

struct LanguageModelScreenshot : ::testing::Test
{
    /// The manager holds `state` for a model, as after a download that ended there.
    void put(ModelKind kind, bool batch, const State &state)
    {
        (batch ? models->batchStates : models->states).insert(kind, state);
    }

    std::shared_ptr<FakeModelManager> models = std::make_shared<FakeModelManager>();
    MockAppContext app{[this](std::shared_ptr<SettingsStore> settings) {
        return MockAppContext::withModels(*MockEnvironment::make(std::move(settings)), models);
    }};
};

} // namespace

TEST_F(LanguageModelScreenshot, Ready)
{
    put(ModelKind::english, false, State::ready());
    put(ModelKind::english, true, State::ready());
    CoroTest::run(app.coordinator().warmActiveModel());
    app.settings().setUnloadWhenIdle(true);
    ASSERT_TRUE(PageScreenshot::save(u"LanguageModelSettings"_s, u"ready"_s, page, tall));
}

TEST_F(LanguageModelScreenshot, Downloading)
{
    app.settings().setPrimaryModel(ModelKind::multilingual);
    app.settings().setMultilingualLanguage(u"fr-FR"_s);
    app.settings().setDefaultLatency(LatencyPreset::turbo);
    put(ModelKind::multilingual, false, State::downloading(0.427));
    put(ModelKind::english, true, State::compiling());
    put(ModelKind::multilingual, true, State::downloading(0.8));
    ASSERT_TRUE(PageScreenshot::save(u"LanguageModelSettings"_s, u"downloading"_s, page, tall));
}

TEST_F(LanguageModelScreenshot, Failed)
{
    app.settings().setPrimaryModel(ModelKind::multilingual);
    const State failed = State::failed(u"Model download failed: the model hub has no quenvo/pocketsphinx-multilingual "
                                       u"(HTTP 404)."_s);
    put(ModelKind::multilingual, false, failed);
    put(ModelKind::multilingual, true, failed);
    put(ModelKind::english, false, State::ready());
    ASSERT_TRUE(PageScreenshot::save(u"LanguageModelSettings"_s, u"failed"_s, page, tall));
}

// Rows with one line of text and with wrapped text, each with its buttons
// inside it rather than over the divider below.
TEST_F(LanguageModelScreenshot, EveryModelRowHoldsItsParts)
{
    put(ModelKind::english, false, State::ready());
    put(ModelKind::multilingual, true, State::downloading(0.3));
    PageScreenshot::render(page, false, tall, {}, 50, [](QQuickItem *root) {
        const QList<QQuickItem *> rows = root->findChildren<QQuickItem *>(u"modelManagerRow"_s);
        ASSERT_EQ(rows.size(), 4);
        for (const QQuickItem *row : rows) {
            for (const QQuickItem *part : row->childItems()) {
                if (part->isVisible()) {
                    EXPECT_LE(part->y() + part->height(), row->height()) << part->metaObject()->className();
                }
            }
        }
    });
}
