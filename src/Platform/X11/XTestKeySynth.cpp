// SPDX-License-Identifier: GPL-3.0-or-later
#include "XTestKeySynth.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

// Types a paste chord by faking key events through XTEST. paste() first releases the modifiers
// that are physically held, then turns the chord's keysyms into keycodes of the current keymap,
// and sendKeys() presses and releases them. The constructor settles whether the server has XTEST,
// while key state and keymap are asked for on each use. Each step reports failure by its return
// value, and paste() stops at the first one.
constexpr quint32 keysymControlL = 0xffe3;
constexpr quint32 keysymShiftL = 0xffe1;
constexpr quint32 keysymV = 0x0076;
constexpr quint32 keysymInsert = 0xff63;

template<typename T>
using Reply = std::unique_ptr<T, decltype(&free)>;

} // namespace

XTestKeySynth::XTestKeySynth(const QByteArray &displayName)
    : m_conn(nullptr, &xcb_disconnect)
{
    xcb_connection_t *conn = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
    m_conn.reset(conn);
    if (xcb_connection_has_error(conn)) {
        // Closes the failed connection and leaves null, which isAvailable() reads as unavailable.
        m_conn.reset();
        return;
    }
    // The extension data belongs to the connection and must not be freed.
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(conn, &xcb_test_id);
    m_hasXTest = ext && ext->present;
}

XTestKeySynth::~XTestKeySynth() = default;

bool XTestKeySynth::isAvailable()
{
    // The connection can break at any time after construction, so its error state is tested again
    // on each call.
    return m_conn && m_hasXTest && !xcb_connection_has_error(m_conn.get());
}

bool XTestKeySynth::isNonModifierKeyDown()
{
    const auto held = heldKeys();
    return held && !held->others.isEmpty();
}

bool XTestKeySynth::paste(PasteChord chord)
{
    // A modifier still held from the shortcut would join the chord: with Alt down, Ctrl+V would
    // arrive as Ctrl+Alt+V.
    if (!isAvailable() || !releaseHeldModifiers())
        return false;
    QList<quint8> keys;
    // The order matters: modifiers first, the main key last, because sendKeys() presses from front
    // to back.
    switch (chord) {
    case PasteChord::ctrlV:
        keys = {keycodeFor(keysymControlL), keycodeFor(keysymV)};
        break;
    case PasteChord::ctrlShiftV:
        keys = {keycodeFor(keysymControlL), keycodeFor(keysymShiftL), keycodeFor(keysymV)};
        break;
    case PasteChord::shiftInsert:
        keys = {keycodeFor(keysymShiftL), keycodeFor(keysymInsert)};
        break;
    }
    // X keycodes start at 8, so 0 can serve as keycodeFor()'s sign for not found. The test comes
    // before any key of the chord is pressed.
    if (keys.contains(quint8(0)))
        return false; // the keymap lacks a key of the chord
    return sendKeys(keys);
}

bool XTestKeySynth::releaseHeldModifiers()
{
    const auto held = heldKeys();
    if (!held)
        return false;
    for (quint8 key : held->modifiers)
        if (!fakeKey(XCB_KEY_RELEASE, key))
            return false;
    return true;
}

std::optional<XTestKeySynth::HeldKeys> XTestKeySynth::heldKeys()
{
    if (!isAvailable())
        return std::nullopt;
    xcb_connection_t *conn = m_conn.get();
    Reply<xcb_get_modifier_mapping_reply_t> mapping(
        xcb_get_modifier_mapping_reply(conn, xcb_get_modifier_mapping(conn), nullptr), &free);
    Reply<xcb_query_keymap_reply_t> keymap(xcb_query_keymap_reply(conn, xcb_query_keymap(conn), nullptr), &free);
    if (!mapping || !keymap)
        return std::nullopt;
    const xcb_keycode_t *modifierKeys = xcb_get_modifier_mapping_keycodes(mapping.get());
    // Unused slots of the modifier map hold 0; the loop below starts at 1, so they never match a
    // key.
    const QList<quint8> modifiers(modifierKeys, modifierKeys + xcb_get_modifier_mapping_keycodes_length(mapping.get()));
    HeldKeys held;
    for (int key = 1; key < 256; ++key) {
        // The keymap is 256 bits in 32 bytes: keycode 50 is bit 2 of byte 6.
        if (!(keymap->keys[key / 8] & (1 << (key % 8))))
            continue;
        (modifiers.contains(quint8(key)) ? held.modifiers : held.others).append(quint8(key));
    }
    return held;
}

bool XTestKeySynth::sendKeys(const QList<quint8> &keycodes)
{
    for (quint8 key : keycodes)
        if (!fakeKey(XCB_KEY_PRESS, key))
            return false;
    // Releases in reverse, so that V goes up while Ctrl is still down.
    for (auto it = keycodes.crbegin(); it != keycodes.crend(); ++it)
        if (!fakeKey(XCB_KEY_RELEASE, *it))
            return false;
    return true;
}

bool XTestKeySynth::fakeKey(quint8 type, quint8 keycode)
{
    xcb_connection_t *conn = m_conn.get();
    auto cookie = xcb_test_fake_input_checked(conn, type, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Waits for the server's verdict on this one event, so a refusal is known before the next key
    // is sent.
    Reply<xcb_generic_error_t> error(xcb_request_check(conn, cookie), &free);
    return !error;
}

quint8 XTestKeySynth::keycodeFor(quint32 keysym)
{
    // Read the keymap on every paste: the user may switch layouts at any time.
    xcb_connection_t *conn = m_conn.get();
    const xcb_setup_t *setup = xcb_get_setup(conn);
    const int first = setup->min_keycode;
    // Both ends count: keycodes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(conn, xcb_get_keyboard_mapping(conn, setup->min_keycode, uint8_t(count)), nullptr),
        &free);
    if (!mapping)
        return 0;
    // One row of keysyms per keycode: with four per key, row 30 and column 1 is index 121. The
    // search goes column by column, so a key that has the symbol unshifted wins over an earlier
    // one that has it shifted.
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKey = mapping->keysyms_per_keycode;
    // An unshifted match first, so that no extra level is needed.
    for (int column = 0; column < perKey; ++column)
        for (int key = 0; key < count; ++key)
            if (syms[key * perKey + column] == keysym)
                return quint8(first + key);
    return 0;
}
