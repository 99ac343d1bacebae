// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Contracts/AudioCaptureError.h"
#include "Core/Contracts/EngineError.h"
#include "Core/Contracts/HotkeyError.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

// Each case pairs an error from a factory with its whole text. The payload is neither trimmed nor
// dropped: " padded" leaves two spaces after the colon, and an empty reason leaves "()".
TEST(ContractErrorTest, DescriptionsJoinTheLiteralTextsAndThePayloadAsTheyStand)
{
    // The field has the type ContractError, so a specific error is stored as that general type and
    // must still give its full text.
    const struct {
        ContractError error;
        const char *expected;
    } cases[] = {
        {AudioCaptureError::engineStartFailed(u"busy"_s), "Couldn't start audio capture: busy"},
        {AudioCaptureError::engineStartFailed(u" padded"_s), "Couldn't start audio capture:  padded"},
        {AudioCaptureError::interrupted(u"device gone"_s),
         "The microphone stopped unexpectedly (device gone). Check your input device and try again."},
        {AudioCaptureError::interrupted({}),
         "The microphone stopped unexpectedly (). Check your input device and try again."},
        {AudioCaptureError::noInputDevice(), "No microphone was found."},
        {AudioCaptureError::deviceInUse(), "The microphone is in use by another app."},
        {EngineError::downloadFailed(u"404"_s), "Model download failed: 404"},
        {EngineError::loadFailed(u"bad file"_s), "Couldn't load the model: bad file"},
        {EngineError::notPrepared(), "The transcription engine isn't ready."},
        {EngineError::switchWhileRecording(), "Can't switch models while recording."},
        {HotkeyError::tapCreationFailed(),
         "Couldn't install the global hotkey. Grant Accessibility and Input Monitoring access in your desktop's settings."},
    };
    for (const auto &c : cases) {
        // The Qt text and the plain what() string are held to the same UTF-8 literal, so the two
        // can't drift apart.
        EXPECT_EQ(c.error.localizedDescription(), QString::fromUtf8(c.expected));
        EXPECT_STREQ(c.error.what(), c.expected);
    }
}

TEST(ContractErrorTest, ThrownErrorsKeepTheirKindAndDescribeThemselves)
{
    try {
        throw EngineError::loadFailed(u"x"_s);
    } catch (const std::exception &error) {
        EXPECT_EQ(describeError(error), u"Couldn't load the model: x"_s);
        // The error was caught as std::exception; the cast shows that its concrete type survived
        // the throw, and the assertion guards the pointer used below.
        const auto *engine = dynamic_cast<const EngineError *>(&error);
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->kind(), EngineError::Kind::loadFailed);
        EXPECT_EQ(engine->message(), u"x"_s);
    }
    // An exception from outside the contracts is described by its what() text.
    EXPECT_EQ(describeError(std::runtime_error("plain")), u"plain"_s);
    EXPECT_EQ(AudioCaptureError::interrupted(u"r"_s).reason(), u"r"_s);
}
