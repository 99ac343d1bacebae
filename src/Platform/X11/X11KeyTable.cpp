// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11KeyTable.h"

#include <X11/X.h>
#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <array>

namespace X11KeyTable {
namespace {

// Looks up stored key codes and X11 keysyms in constant tables, and converts stored modifier bits
// to X state masks and back one bit at a time. Both directions of the key lookup read `keys`;
// `aliases` is consulted only on the way from a keysym to a code, after `keys` has given no match.
// Questions about flags and partners go through findModifier and the `modifiers` table. No state
// is kept and the X server is not asked: masks that differ between displays are passed in as
// ModifierMasks.
struct Entry {
    quint16 keyCode;
    unsigned long keysym;
};

// The stored codes are positions on the US keyboard; each maps to the keysym
// the same position carries on a US layout.
constexpr std::array keys{
    // letters
    Entry{0, XK_a}, Entry{11, XK_b}, Entry{8, XK_c}, Entry{2, XK_d}, Entry{14, XK_e},
    Entry{3, XK_f}, Entry{5, XK_g}, Entry{4, XK_h}, Entry{34, XK_i}, Entry{38, XK_j},
    Entry{40, XK_k}, Entry{37, XK_l}, Entry{46, XK_m}, Entry{45, XK_n}, Entry{31, XK_o},
    Entry{35, XK_p}, Entry{12, XK_q}, Entry{15, XK_r}, Entry{1, XK_s}, Entry{17, XK_t},
    Entry{32, XK_u}, Entry{9, XK_v}, Entry{13, XK_w}, Entry{7, XK_x}, Entry{16, XK_y},
    Entry{6, XK_z},
    // digits
    Entry{29, XK_0}, Entry{18, XK_1}, Entry{19, XK_2}, Entry{20, XK_3}, Entry{21, XK_4},
    Entry{23, XK_5}, Entry{22, XK_6}, Entry{26, XK_7}, Entry{28, XK_8}, Entry{25, XK_9},
    // punctuation
    Entry{27, XK_minus}, Entry{24, XK_equal}, Entry{33, XK_bracketleft},
    Entry{30, XK_bracketright}, Entry{41, XK_semicolon}, Entry{39, XK_apostrophe},
    Entry{43, XK_comma}, Entry{47, XK_period}, Entry{44, XK_slash}, Entry{50, XK_grave},
    Entry{42, XK_backslash}, Entry{10, XK_section},
    // editing and navigation
    Entry{49, XK_space}, Entry{36, XK_Return}, Entry{48, XK_Tab}, Entry{51, XK_BackSpace},
    Entry{53, XK_Escape}, Entry{117, XK_Delete}, Entry{114, XK_Insert}, Entry{115, XK_Home},
    Entry{119, XK_End}, Entry{116, XK_Prior}, Entry{121, XK_Next},
    Entry{123, XK_Left}, Entry{124, XK_Right}, Entry{125, XK_Down}, Entry{126, XK_Up},
    // function keys
    Entry{122, XK_F1}, Entry{120, XK_F2}, Entry{99, XK_F3}, Entry{118, XK_F4},
    Entry{96, XK_F5}, Entry{97, XK_F6}, Entry{98, XK_F7}, Entry{100, XK_F8},
    Entry{101, XK_F9}, Entry{109, XK_F10}, Entry{103, XK_F11}, Entry{111, XK_F12},
    Entry{105, XK_F13}, Entry{107, XK_F14}, Entry{113, XK_F15}, Entry{106, XK_F16},
    Entry{64, XK_F17}, Entry{79, XK_F18}, Entry{80, XK_F19}, Entry{90, XK_F20},
    // keypad
    Entry{82, XK_KP_0}, Entry{83, XK_KP_1}, Entry{84, XK_KP_2}, Entry{85, XK_KP_3},
    Entry{86, XK_KP_4}, Entry{87, XK_KP_5}, Entry{88, XK_KP_6}, Entry{89, XK_KP_7},
    Entry{91, XK_KP_8}, Entry{92, XK_KP_9}, Entry{65, XK_KP_Decimal},
    Entry{67, XK_KP_Multiply}, Entry{69, XK_KP_Add}, Entry{75, XK_KP_Divide},
    Entry{76, XK_KP_Enter}, Entry{78, XK_KP_Subtract}, Entry{81, XK_KP_Equal},
    Entry{71, XK_Num_Lock},
    // media
    Entry{72, XF86XK_AudioRaiseVolume}, Entry{73, XF86XK_AudioLowerVolume},
    Entry{74, XF86XK_AudioMute},
    // modifiers
    Entry{55, XK_Super_L}, Entry{54, XK_Super_R}, Entry{56, XK_Shift_L},
    Entry{60, XK_Shift_R}, Entry{58, XK_Alt_L}, Entry{61, XK_Alt_R},
    Entry{59, XK_Control_L}, Entry{62, XK_Control_R}, Entry{57, XK_Caps_Lock},
};

// First-level keysyms that name the same key as an entry above: the keypad
// without NumLock, Meta and AltGr where a layout puts them on the Alt keys.
constexpr std::array aliases{
    Entry{82, XK_KP_Insert}, Entry{83, XK_KP_End}, Entry{84, XK_KP_Down},
    Entry{85, XK_KP_Next}, Entry{86, XK_KP_Left}, Entry{87, XK_KP_Begin},
    Entry{88, XK_KP_Right}, Entry{89, XK_KP_Home}, Entry{91, XK_KP_Up},
    Entry{92, XK_KP_Prior}, Entry{65, XK_KP_Delete}, Entry{58, XK_Meta_L},
    Entry{61, XK_Meta_R}, Entry{61, XK_ISO_Level3_Shift},
};

// One row for each physical modifier key. The left and right keys share a flag and name each other
// as partner, as 56 and 60 do with 0x20000, so a change to one row needs its mirror in the other.
struct Modifier {
    quint16 keyCode;
    quint16 partner;
    quint64 flag;
};

// Caps Lock (57) has no row, so it has neither a flag nor a partner; isFlagsKey adds it
// separately.
constexpr std::array modifiers{
    Modifier{54, 55, 0x100000}, Modifier{55, 54, 0x100000}, Modifier{56, 60, 0x20000},
    Modifier{60, 56, 0x20000}, Modifier{58, 61, 0x80000}, Modifier{61, 58, 0x80000},
    Modifier{59, 62, 0x40000}, Modifier{62, 59, 0x40000},
};

// These four repeat the flag column of `modifiers` and must stay equal to it, or a flag obtained
// from a key code would be dropped when it is turned into an X mask.
constexpr quint64 shiftFlag = 0x20000;
constexpr quint64 controlFlag = 0x40000;
constexpr quint64 optionFlag = 0x80000;
constexpr quint64 commandFlag = 0x100000;

// The pointer leads into the constant table, so it stays valid; null means the code is no
// modifier.
const Modifier *findModifier(quint16 keyCode)
{
    for (const auto &m : modifiers)
        if (m.keyCode == keyCode)
            return &m;
    return nullptr;
}

} // namespace

std::optional<unsigned long> keysymForKeyCode(quint16 keyCode)
{
    // Only the primary names are searched: 82 gives XK_KP_0 and never XK_KP_Insert. Code 0 is a
    // real key (XK_a), so a miss has to be an empty optional and not 0.
    for (const auto &e : keys)
        if (e.keyCode == keyCode)
            return e.keysym;
    return std::nullopt;
}

std::optional<quint16> keyCodeForKeysym(unsigned long keysym)
{
    // Keysyms are compared exactly, without case folding: XK_a gives 0, while XK_A matches
    // nothing.
    for (const auto &e : keys)
        if (e.keysym == keysym)
            return e.keyCode;
    // An alias does not survive a round trip: XK_Meta_L gives 58, and 58 leads back to XK_Alt_L.
    for (const auto &e : aliases)
        if (e.keysym == keysym)
            return e.keyCode;
    return std::nullopt;
}

quint64 modifierFlagForKeyCode(quint16 keyCode)
{
    const Modifier *m = findModifier(keyCode);
    return m ? m->flag : 0;
}

bool isFlagsKey(quint16 keyCode)
{
    constexpr quint16 capsLock = 57;
    return keyCode == capsLock || findModifier(keyCode);
}

std::optional<quint16> partnerModifierKeyCode(quint16 keyCode)
{
    const Modifier *m = findModifier(keyCode);
    return m ? std::optional<quint16>(m->partner) : std::nullopt;
}

unsigned int x11ModifiersForFlags(quint64 flags, const ModifierMasks &masks)
{
    // With the default masks, 0x120000 (Shift and Command) becomes ShiftMask | 0x40, that is 0x41.
    unsigned int state = 0;
    if (flags & shiftFlag)
        state |= ShiftMask;
    if (flags & controlFlag)
        state |= ControlMask;
    if (flags & optionFlag)
        state |= masks.alt;
    if (flags & commandFlag)
        state |= masks.super;
    return state;
}

quint64 flagsForX11State(unsigned int state, const ModifierMasks &masks)
{
    // The inverse of x11ModifiersForFlags: with the default masks, 0x43 (Shift, Caps Lock, Super)
    // gives 0x120000. A mask of 0 never matches, so its flag stays unset.
    quint64 flags = 0;
    if (state & ShiftMask)
        flags |= shiftFlag;
    if (state & ControlMask)
        flags |= controlFlag;
    if (state & masks.alt)
        flags |= optionFlag;
    if (state & masks.super)
        flags |= commandFlag;
    return flags;
}

QList<unsigned int> lockMaskCombinations(const ModifierMasks &masks)
{
    // A passive grab matches the modifier state exactly, so each of these values is to be combined
    // with the shortcut's own modifiers. The defaults give 0, 0x2, 0x10 and 0x12.
    return {0U, LockMask, masks.numLock, LockMask | masks.numLock};
}

} // namespace X11KeyTable
