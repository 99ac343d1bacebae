// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11KeyTable.h"

#include <gtest/gtest.h>
// After GoogleTest: X.h defines None, a name GoogleTest uses.
#include <X11/X.h>
#include <X11/keysym.h>

namespace {

// Checks the key table both ways: key codes to keysyms and back, and modifier flag bits to X
// modifier masks and back. The tests open no display themselves; the mask tests use a
// default-constructed ModifierMasks.
TEST(X11KeyTableTest, EveryNamedAndPrintableKeyRoundTrips)
{
    // The codes that have names in the shortcut display: keys, letters, digits, punctuation.
    const quint16 codes[] = {49, 36, 48, 51, 53, 117, 123, 124, 125, 126, 122, 120, 99, 118, 96, 97, 98, 100,
                             101, 109, 103, 111, 0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46, 45, 31, 35, 12,
                             15, 1, 17, 32, 9, 13, 7, 16, 6, 29, 18, 19, 20, 21, 23, 22, 26, 28, 25, 27, 24,
                             33, 30, 41, 39, 43, 47, 44, 50, 42, 10, 54, 55, 56, 58, 59, 60, 61, 62};
    for (quint16 code : codes) {
        const auto keysym = X11KeyTable::keysymForKeyCode(code);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(keysym.has_value()) << code;
        EXPECT_EQ(X11KeyTable::keyCodeForKeysym(*keysym), code) << code;
    }
}

TEST(X11KeyTableTest, KnownKeysAndAliases)
{
    EXPECT_EQ(X11KeyTable::keysymForKeyCode(49), XK_space);
    EXPECT_EQ(X11KeyTable::keysymForKeyCode(53), XK_Escape);
    EXPECT_EQ(X11KeyTable::keysymForKeyCode(0), XK_a);
    EXPECT_EQ(X11KeyTable::keysymForKeyCode(55), XK_Super_L);
    EXPECT_EQ(X11KeyTable::keysymForKeyCode(61), XK_Alt_R);
    EXPECT_EQ(X11KeyTable::keyCodeForKeysym(XK_KP_Home), 89);
    // Aliases run one way: this keysym leads to 61, but 61 leads back to XK_Alt_R.
    EXPECT_EQ(X11KeyTable::keyCodeForKeysym(XK_ISO_Level3_Shift), 61);
    EXPECT_FALSE(X11KeyTable::keysymForKeyCode(63).has_value()); // Function has no X key
    EXPECT_FALSE(X11KeyTable::keysymForKeyCode(0xFFFF).has_value());
    EXPECT_FALSE(X11KeyTable::keyCodeForKeysym(XK_Multi_key).has_value());
}

TEST(X11KeyTableTest, ModifierKeysAndMasks)
{
    const X11KeyTable::ModifierMasks masks;
    EXPECT_EQ(X11KeyTable::modifierFlagForKeyCode(61), 0x80000U);
    EXPECT_EQ(X11KeyTable::modifierFlagForKeyCode(54), 0x100000U);
    EXPECT_EQ(X11KeyTable::modifierFlagForKeyCode(57), 0U); // Caps Lock is no modifier here
    EXPECT_TRUE(X11KeyTable::isFlagsKey(57));
    EXPECT_TRUE(X11KeyTable::isFlagsKey(54));
    EXPECT_FALSE(X11KeyTable::isFlagsKey(49));
    EXPECT_EQ(X11KeyTable::partnerModifierKeyCode(58), 61);
    EXPECT_EQ(X11KeyTable::partnerModifierKeyCode(62), 59);
    // 0x1E0000 is 0x20000 (Shift), 0x40000 (Control), 0x80000 (Alt, Mod1) and 0x100000 (Super,
    // Mod4) together. The extra 0x10000 must add no mask.
    EXPECT_EQ(X11KeyTable::x11ModifiersForFlags(0x1E0000 | 0x10000, masks),
              ShiftMask | ControlMask | Mod1Mask | Mod4Mask);
    // Shift gives 0x20000 and Mod4 gives 0x100000, which makes 0x120000; the two lock masks add
    // nothing.
    EXPECT_EQ(X11KeyTable::flagsForX11State(ShiftMask | Mod4Mask | LockMask | Mod2Mask, masks), 0x120000U);
    // An X key grab matches one exact modifier state, so a shortcut has to be grabbed once per
    // lock state. Two lock masks give four combinations, starting with none.
    EXPECT_EQ(X11KeyTable::lockMaskCombinations(masks),
              (QList<unsigned int>{0, LockMask, Mod2Mask, LockMask | Mod2Mask}));
}

} // namespace
