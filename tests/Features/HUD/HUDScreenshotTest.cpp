// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the floating display in the states a dictation passes through,
// over a real coordinator driven by the fixture's fakes.
#include "Core/Coordinator/CoordinatorFixture.h"
#include "Core/Settings/AppLanguage.h"
#include "Support/PageScreenshot.h"

#include <QQuickItem>

#include <QtQml/qqmlextensionplugin.h>

// Brings a coordinator into a state with fake audio and engine streams, then saves a picture of
// the display in that state. The view is a two-line QML document that receives the coordinator and
// the settings as properties, so it shows live values and not prepared ones. Importing the plugin
// here links the static QML module into the test, which the document's own import line needs. One
// test also looks into the rendered items to compare where the caret and the text lie.
Q_IMPORT_QML_PLUGIN(Quenvo_Features_HUDPlugin)

using namespace std::chrono_literals;

namespace {

const QByteArray hudView = "import Quenvo.Features.HUD\nHUDView {}\n";
const QSize hudSize{448, 230};

class HUDScreenshotTest : public CoordinatorFixture
{
protected:
    // Both objects are handed over as plain QObject pointers and stay owned by the fixture, so a
    // view must not outlive the test.
    QVariantMap properties()
    {
        return {{u"coordinator"_s, QVariant::fromValue<QObject *>(coordinator.get())},
                {u"settings"_s, QVariant::fromValue<QObject *>(settings.get())}};
    }
    bool save(const QString &state) { return PageScreenshot::save(u"HUD"_s, state, hudView, hudSize, properties()); }
    // The session is started before anything is pushed to its streams. The text is settled before
    // time moves on, and the 3.4 seconds give the picture a running time other than zero.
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
    // A partial carries the whole text so far, so the earlier words are repeated here and not just
    // the new ones added.
    engine->stream->push(TranscriptionEvent::partial(
        u"please send me the report before the meeting tomorrow and call me when the numbers are ready so "
        "that we can go over them together before lunch"_s));
    settle();
    EXPECT_TRUE(save(u"listening-long"_s));
}

/// The interface language `code` for the guard's life, then the desktop's again.
struct InterfaceLanguage {
    explicit InterfaceLanguage(const QString &code) { AppLanguage::apply(code); }
    // Runs at the end of each loop pass and also when an assertion leaves the test early, so one
    // case's language does not reach the next test.
    ~InterfaceLanguage() { AppLanguage::apply(u"system"_s); }
};

// The live text sits on its own script's side and the caret after its last
// word, whichever way the interface reads. Arabic words as the multilingual
// model writes them, in the text face.
TEST_F(HUDScreenshotTest, CaretFollowsTheTranscriptsDirection)
{
    const QString arabic = u"أرسل لي التقرير قبل الاجتماع غدًا واتصل بي عندما تصبح الأرقام جاهزة"_s;
    const QString latin = u"please send me the report before the"_s;
    struct Case
    {
        const char *language;
        QString text;
        const char *state;
        bool rightToLeft;
    };
    const Case cases[] = {
        {"en", arabic, "listening-arabic", true},
        {"ar", latin, "arabic-interface-latin-text", false},
        {"ar", arabic, "arabic-interface-arabic-text", true},
    };
    // One session serves the whole table; each pass then replaces just the language and the
    // partial text.
    listenTo(cases[0].text);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        const InterfaceLanguage language(QString::fromLatin1(c.language));
        engine->stream->push(TranscriptionEvent::partial(c.text));
        settle();
        // The assertions inside return from this lambda and not from the test, and they need it to
        // return void.
        const auto caretSide = [&c](QQuickItem *root) {
            auto *caret = root->findChild<QQuickItem *>(u"caret"_s);
            auto *text = root->findChild<QQuickItem *>(u"transcript"_s);
            ASSERT_TRUE(caret && text);
            ASSERT_TRUE(caret->isVisible());
            // Scene coordinates make the two x values comparable whatever parents the items have.
            const double caretX = caret->mapToScene({0, 0}).x();
            const double textX = text->mapToScene({0, 0}).x();
            EXPECT_EQ(caretX < textX, c.rightToLeft) << "caret at " << caretX << ", text at " << textX;
            // The effective alignment is read because it includes mirroring, which the alignment
            // set on the item does not show.
            EXPECT_EQ(text->property("effectiveHorizontalAlignment").toInt(),
                      int(c.rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        };
        PageScreenshot::render(hudView, false, hudSize, properties(), 50, caretSide);
        EXPECT_TRUE(save(QString::fromLatin1(c.state)));
    }
}

TEST_F(HUDScreenshotTest, Processing)
{
    // The closed gate holds the engine's finish, which keeps the coordinator in processing long
    // enough for a picture. It has to be closed before the stop is launched.
    engine->finishGate.close();
    listenTo(u"please send me the report"_s);
    launch(coordinator->stopDictation());
    ASSERT_EQ(coordinator->status(), DictationStatus::processing());
    EXPECT_TRUE(save(u"processing"_s));
    // Lets the stop that is still waiting run to its end before the fixture is torn down.
    engine->finishGate.open();
    settle();
}

TEST_F(HUDScreenshotTest, Error)
{
    // Set before the start, since it is the start that has to fail.
    audio->startError = AudioCaptureError::deviceInUse();
    start();
    ASSERT_EQ(coordinator->status().kind, DictationStatus::Kind::error);
    EXPECT_TRUE(save(u"error"_s));
}

} // namespace
