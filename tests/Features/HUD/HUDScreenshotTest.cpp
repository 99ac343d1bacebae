// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the floating display in the states a dictation passes through,
// over a real coordinator driven by the fixture's fakes.
#include "Core/Coordinator/CoordinatorFixture.h"
#include "Support/PageScreenshot.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Quenvo_Features_HUDPlugin)

using namespace std::chrono_literals;

namespace {

const QByteArray hudView = "import Quenvo.Features.HUD\nHUDView {}\n";
const QSize hudSize{448, 230};

class HUDScreenshotTest : public CoordinatorFixture
{
protected:
    bool save(const QString &state)
    {
        return PageScreenshot::save(u"HUD"_s, state, hudView, hudSize,
                                    {{u"coordinator"_s, QVariant::fromValue<QObject *>(coordinator.get())},
                                     {u"settings"_s, QVariant::fromValue<QObject *>(settings.get())}});
    }
    void listenTo(const QString &partial)
    {
        start();
        audio->levelStream->push({0.3f, 0.08f});
        engine->stream->push(TranscriptionEvent::partial(partial));
        settle();
        advance(3400ms);
    }
};

TEST_F(HUDScreenshotTest, Listening)
{
    listenTo(u"please send me the report before the"_s);
    EXPECT_TRUE(save(u"listening"_s));
    engine->stream->push(TranscriptionEvent::partial(
        u"please send me the report before the meeting tomorrow and call me when the numbers are ready so "
        "that we can go over them together before lunch"_s));
    settle();
    EXPECT_TRUE(save(u"listening-long"_s));
}

// Arabic words, as the multilingual model writes them, in the text face.
TEST_F(HUDScreenshotTest, ListeningInArabic)
{
    listenTo(u"أرسل لي التقرير قبل الاجتماع غدًا واتصل بي عندما تصبح الأرقام جاهزة"_s);
    EXPECT_TRUE(save(u"listening-arabic"_s));
}

TEST_F(HUDScreenshotTest, Processing)
{
    engine->finishGate.close();
    listenTo(u"please send me the report"_s);
    launch(coordinator->stopDictation());
    ASSERT_EQ(coordinator->status(), DictationStatus::processing());
    EXPECT_TRUE(save(u"processing"_s));
    engine->finishGate.open();
    settle();
}

TEST_F(HUDScreenshotTest, Error)
{
    audio->startError = AudioCaptureError::deviceInUse();
    start();
    ASSERT_EQ(coordinator->status().kind, DictationStatus::Kind::error);
    EXPECT_TRUE(save(u"error"_s));
}

} // namespace
