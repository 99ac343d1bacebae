// SPDX-License-Identifier: GPL-3.0-or-later
// What a taken shortcut's notice says about who probably holds it.
#include "Core/Models/ShortcutHolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Checks two texts: the sentence on what a desktop usually does with a key combination, and the
// full notice that embeds it. A table pairs combos, each built from a key code and modifier bits,
// with the sentence usualUseSentence must return, empty where it knows no use. takenMessage is
// then checked once with such a sentence and once without.
TEST(ShortcutHolderTest, NamesTheDesktopsUsualUseOfCommonCombinations)
{
    constexpr quint64 alt = KeyCombo::option, ctrl = KeyCombo::control, super = KeyCombo::command;
    constexpr quint64 capsLock = 0x10000;
    struct Case {
        KeyCombo combo;
        const char16_t *sentence;
    };
    const Case cases[] = {
        {{49, alt}, u"On many desktops Alt+Space opens the window menu."},
        {{49, alt | capsLock}, u"On many desktops Alt+Space opens the window menu."}, // lock bits do not count
        {{48, alt}, u"On many desktops Alt+⇥ switches between windows."},
        {{118, alt}, u"On many desktops Alt+F4 closes the window."},
        {{17, ctrl | alt}, u"On many desktops Ctrl+Alt+T opens a terminal."},
        {{37, super}, u"On many desktops Super+L locks the screen."},
        {{49, ctrl}, u""},
        {{49, alt | KeyCombo::shift}, u""},
        {{0, alt}, u""},
    };
    // An empty expected sentence also compares equal to a null QString, so the last three cases
    // accept either.
    for (const Case &c : cases)
        EXPECT_EQ(ShortcutHolder::usualUseSentence(c.combo), QString::fromUtf16(c.sentence))
            << c.combo.displayString().toStdString();

    EXPECT_EQ(ShortcutHolder::takenMessage({49, alt}),
              u"Another application already uses Alt+Space, so it can't start dictation. On many desktops Alt+Space "
              "opens the window menu."_s);
    // Key 0 has no usual use, so the notice ends after its first sentence, with no trailing space.
    EXPECT_EQ(ShortcutHolder::takenMessage({0, alt}),
              u"Another application already uses Alt+A, so it can't start dictation."_s);
}
