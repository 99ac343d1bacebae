// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/AudioLevel.h"
#include "Core/Models/DictationStatus.h"
#include "Core/Models/InsertionOutcome.h"
#include "Core/Models/MicDevice.h"
#include "Core/Models/ModelDownloadState.h"
#include "Core/Models/TranscriptionEvent.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Checks how the model types that pair a case with a payload compare, and which case a
// default-constructed value holds. Two values are equal only if both the case and its payload
// match, and the plain records compare field by field. Code that uses equality to detect a change
// depends on this.
TEST(PayloadEnumTest, EqualityLooksAtThePayloadOfItsCase)
{
    EXPECT_EQ(ModelDownloadState::downloading(0.5), ModelDownloadState::downloading(0.5));
    // The fraction is compared exactly, without tolerance, so even a difference of 0.00001 counts
    // as a new state.
    EXPECT_NE(ModelDownloadState::downloading(0.5), ModelDownloadState::downloading(0.50001));
    EXPECT_NE(ModelDownloadState::failed(u"a"_s), ModelDownloadState::failed(u"b"_s));
    EXPECT_NE(ModelDownloadState::ready(), ModelDownloadState::compiling());
    EXPECT_EQ(ModelDownloadState{}, ModelDownloadState::notDownloaded());

    EXPECT_EQ(DictationStatus::error(u"no mic"_s), DictationStatus::error(u"no mic"_s));
    EXPECT_NE(DictationStatus::error(u"no mic"_s), DictationStatus::error(u"busy"_s));
    // An empty message does not turn an error into idle, because the case counts too.
    EXPECT_NE(DictationStatus::error(QString()), DictationStatus::idle());
    EXPECT_EQ(DictationStatus{}, DictationStatus::idle());

    EXPECT_EQ(InsertionOutcome::failed(u"x"_s), InsertionOutcome::failed(u"x"_s));
    EXPECT_NE(InsertionOutcome::failed(u"x"_s), InsertionOutcome::failed(u"y"_s));
    EXPECT_NE(InsertionOutcome::pastedViaClipboard(), InsertionOutcome::copiedToClipboard());

    EXPECT_EQ(TranscriptionEvent::final(u"hi"_s), TranscriptionEvent::final(u"hi"_s));
    EXPECT_NE(TranscriptionEvent::final(u"hi"_s), TranscriptionEvent::partial(u"hi"_s));
}

TEST(PayloadEnumTest, SmallFactsCompareEveryField)
{
    const MicDevice usb{u"alsa_input.usb"_s, u"USB Mic"_s, false};
    // The id is the same and only the name differs, so equal ids alone do not make two devices
    // equal.
    EXPECT_NE(usb, (MicDevice{usb.id, u"Renamed"_s, false}));
    EXPECT_EQ((AudioLevel{0.5f, 0.25f}), (AudioLevel{0.5f, 0.25f}));
    EXPECT_NE((AudioLevel{0.5f, 0.25f}), (AudioLevel{0.5f, 0.26f}));
}
