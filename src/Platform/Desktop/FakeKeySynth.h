// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/KeySynth.h"

#include <QList>
#include <functional>

/// Test stand-in: records the chords and answers as told.
class FakeKeySynth : public KeySynth
{
public:
    bool isAvailable() override { return available; }
    bool isNonModifierKeyDown() override
    {
        ++keyStateReads;
        return keyDown;
    }
    bool paste(PasteChord chord) override
    {
        chords.append(chord);
        if (onPaste)
            onPaste(chord);
        return available && succeeds;
    }

    bool available = true;
    bool succeeds = true;
    bool keyDown = false; ///< a key the user holds
    int keyStateReads = 0;
    QList<PasteChord> chords;
    std::function<void(PasteChord)> onPaste; ///< runs while the "keys" are sent
};
