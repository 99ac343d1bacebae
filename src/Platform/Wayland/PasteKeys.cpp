// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Wayland/PasteKeys.h"

#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace {

// Evdev key codes are XKB's minus 8.
constexpr quint32 xkbToEvdev = 8;

// State of one search, handed to the xkbcommon callback as its data pointer, since a plain
// function pointer can't capture anything. `found` stays invalid until a key matches.
struct KeyFinder {
    xkb_keysym_t wanted;
    xkb_keycode_t found = XKB_KEYCODE_INVALID;
};

// Walks the whole keymap and takes the first key that gives `keysym` in the first layout without
// modifiers (layout 0, level 0). A symbol found only in another layout or behind Shift counts as
// missing.
std::optional<quint32> evdevCodeFor(xkb_keymap *keymap, xkb_keysym_t keysym)
{
    KeyFinder finder{keysym};
    xkb_keymap_key_for_each(
        keymap,
        [](xkb_keymap *map, xkb_keycode_t key, void *data) {
            auto *finder = static_cast<KeyFinder *>(data);
            // The walk can't be stopped early, so later keys are skipped here and the first match
            // stays.
            if (finder->found != XKB_KEYCODE_INVALID)
                return;
            const xkb_keysym_t *syms = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(map, key, 0, 0, &syms);
            for (int i = 0; i < count; ++i)
                if (syms[i] == finder->wanted)
                    finder->found = key;
        },
        &finder);
    // A code below 8 would wrap around in the unsigned subtraction; XKB code 55 becomes evdev 47.
    if (finder.found == XKB_KEYCODE_INVALID || finder.found < xkbToEvdev)
        return std::nullopt;
    return finder.found - xkbToEvdev;
}

// Turns a modifier's index into its bit: index 2 gives 4. A modifier the keymap doesn't have gives
// 0, which adds nothing when masks are combined.
quint32 maskOf(xkb_keymap *keymap, const char *name)
{
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
    return index == XKB_MOD_INVALID ? 0 : 1U << index;
}

} // namespace

std::optional<PasteKeys> PasteKeys::find(xkb_keymap *keymap)
{
    const auto control = evdevCodeFor(keymap, XKB_KEY_Control_L);
    const auto shift = evdevCodeFor(keymap, XKB_KEY_Shift_L);
    const auto v = evdevCodeFor(keymap, XKB_KEY_v);
    if (!control || !shift || !v)
        return std::nullopt;
    PasteKeys keys;
    keys.control = *control;
    keys.shift = *shift;
    keys.v = *v;
    // May stay empty without failing the search: steps() then refuses just the Shift+Insert chord.
    keys.insert = evdevCodeFor(keymap, XKB_KEY_Insert);
    keys.controlMask = maskOf(keymap, XKB_MOD_NAME_CTRL);
    keys.shiftMask = maskOf(keymap, XKB_MOD_NAME_SHIFT);
    return keys;
}

std::optional<PasteKeys> PasteKeys::find(const QByteArray &keymapText)
{
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS),
                                                                       &xkb_context_unref);
    if (!context)
        return std::nullopt;
    xkb_keymap *keymap = nullptr;
    if (!keymapText.isEmpty())
        keymap = xkb_keymap_new_from_string(context.get(), keymapText.constData(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                            XKB_KEYMAP_COMPILE_NO_FLAGS);
    // Reached for an empty text as well as for one that failed to compile.
    if (!keymap)
        keymap = xkb_keymap_new_from_names(context.get(), nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        return std::nullopt;
    // The result holds plain numbers, so the keymap can be released before returning.
    const std::optional<PasteKeys> keys = find(keymap);
    xkb_keymap_unref(keymap);
    return keys;
}

// Modifiers go down before the key and up after it in reverse order, ending with no modifier held.
// With Control as 4 and Shift as 1, Ctrl+Shift+V reports 4, 5, 5, 5, 4, 0.
QList<PasteKeys::Step> PasteKeys::steps(PasteChord chord) const
{
    switch (chord) {
    case PasteChord::ctrlV:
        return {{control, true, controlMask}, {v, true, controlMask}, {v, false, controlMask}, {control, false, 0}};
    case PasteChord::ctrlShiftV: {
        const quint32 both = controlMask | shiftMask;
        return {{control, true, controlMask}, {shift, true, both}, {v, true, both},
                {v, false, both},             {shift, false, controlMask}, {control, false, 0}};
    }
    case PasteChord::shiftInsert:
        if (!insert)
            return {};
        return {{shift, true, shiftMask}, {*insert, true, shiftMask}, {*insert, false, shiftMask}, {shift, false, 0}};
    }
    return {};
}
