// SPDX-License-Identifier: GPL-3.0-or-later
// What a taken shortcut's notice says about who probably holds it.
#include "Core/Models/ShortcutHolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ShortcutHolderTest, NamesTheDesktopsUsualUseOfCommonCombinations)
{
    constexpr quint64 alt = KeyCombo::option, ctrl = KeyCombo::control, super = KeyCombo::command;
    constexpr quint64 capsLock = 0x10000;
    struct Case {
        KeyCombo combo;
        std::optional<QString> use;
    };
    const Case cases[] = {
        {{49, alt}, u"opens the window menu"_s},
        {{49, alt | capsLock}, u"opens the window menu"_s}, // lock bits do not count
        {{48, alt}, u"switches between windows"_s},
        {{118, alt}, u"closes the window"_s},
        {{17, ctrl | alt}, u"opens a terminal"_s},
        {{37, super}, u"locks the screen"_s},
        {{49, ctrl}, std::nullopt},
        {{49, alt | KeyCombo::shift}, std::nullopt},
        {{0, alt}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShortcutHolder::usualUse(c.combo), c.use) << c.combo.displayString().toStdString();

    EXPECT_EQ(ShortcutHolder::takenMessage({49, alt}),
              u"Another application already uses Alt+Space, so it can't start dictation. On many desktops Alt+Space "
              "opens the window menu."_s);
    EXPECT_EQ(ShortcutHolder::takenMessage({0, alt}),
              u"Another application already uses Alt+A, so it can't start dictation."_s);
}
