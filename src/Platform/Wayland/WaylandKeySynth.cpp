// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Wayland/WaylandKeySynth.h"

#include "Core/Logging/Log.h"
#include "Platform/Wayland/WaylandConnection.h"

#include "virtual-keyboard-unstable-v1-client.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Evdev key codes are XKB's minus 8.
constexpr quint32 xkbToEvdev = 8;

struct KeyFinder {
    xkb_keymap *keymap;
    xkb_keysym_t wanted;
    xkb_keycode_t found = XKB_KEYCODE_INVALID;
};

xkb_keycode_t keycodeFor(xkb_keymap *keymap, xkb_keysym_t keysym)
{
    KeyFinder finder{keymap, keysym};
    xkb_keymap_key_for_each(
        keymap,
        [](xkb_keymap *map, xkb_keycode_t key, void *data) {
            auto *finder = static_cast<KeyFinder *>(data);
            if (finder->found != XKB_KEYCODE_INVALID)
                return;
            const xkb_keysym_t *syms = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(map, key, 0, 0, &syms);
            for (int i = 0; i < count; ++i)
                if (syms[i] == finder->wanted)
                    finder->found = key;
        },
        &finder);
    return finder.found;
}

} // namespace

struct WaylandKeySynth::State {
    zwp_virtual_keyboard_manager_v1 *manager = nullptr;
    zwp_virtual_keyboard_v1 *keyboard = nullptr;
    QByteArray keymapText;
    xkb_keycode_t control = XKB_KEYCODE_INVALID;
    xkb_keycode_t shift = XKB_KEYCODE_INVALID;
    xkb_keycode_t v = XKB_KEYCODE_INVALID;
    xkb_keycode_t insert = XKB_KEYCODE_INVALID;
    quint32 controlMask = 0;
    quint32 shiftMask = 0;
    bool ready = false;

    ~State()
    {
        if (keyboard)
            zwp_virtual_keyboard_v1_destroy(keyboard);
        if (manager)
            zwp_virtual_keyboard_manager_v1_destroy(manager);
    }

    bool setUp(WaylandConnection &connection)
    {
        manager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            connection.bind(&zwp_virtual_keyboard_manager_v1_interface, 1));
        if (!manager || !connection.seat())
            return false;
        xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (!context)
            return false;
        xkb_keymap *keymap = nullptr;
        // The seat's keymap keeps the user's layout for the other clients;
        // without one, the system's default (XKB_DEFAULT_* or "us").
        const QByteArray seatKeymap = connection.seatKeymap();
        if (!seatKeymap.isEmpty())
            keymap = xkb_keymap_new_from_string(context, seatKeymap.constData(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (!keymap)
            keymap = xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (!keymap) {
            xkb_context_unref(context);
            return false;
        }
        char *text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        keymapText = QByteArray(text);
        free(text);
        control = keycodeFor(keymap, XKB_KEY_Control_L);
        shift = keycodeFor(keymap, XKB_KEY_Shift_L);
        v = keycodeFor(keymap, XKB_KEY_v);
        insert = keycodeFor(keymap, XKB_KEY_Insert);
        const xkb_mod_index_t ctrlIndex = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CTRL);
        const xkb_mod_index_t shiftIndex = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
        controlMask = ctrlIndex == XKB_MOD_INVALID ? 0 : 1U << ctrlIndex;
        shiftMask = shiftIndex == XKB_MOD_INVALID ? 0 : 1U << shiftIndex;
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
        if (control == XKB_KEYCODE_INVALID || shift == XKB_KEYCODE_INVALID || v == XKB_KEYCODE_INVALID)
            return false;

        keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, connection.seat());
        const int fd = memfd_create("quenvo-keymap", MFD_CLOEXEC);
        if (fd < 0)
            return false;
        // The size counts the terminating NUL.
        const qsizetype size = keymapText.size() + 1;
        bool written = ftruncate(fd, size) == 0;
        if (written) {
            void *map = mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            written = map != MAP_FAILED;
            if (written) {
                memcpy(map, keymapText.constData(), size_t(size));
                munmap(map, size_t(size));
            }
        }
        if (written)
            zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, quint32(size));
        ::close(fd);
        // A compositor that refuses the client ends the connection here.
        return written && connection.roundtrip();
    }

    void key(xkb_keycode_t code, bool down)
    {
        zwp_virtual_keyboard_v1_key(keyboard, WaylandConnection::timestamp(), code - xkbToEvdev,
                                    down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    }

    void modifiers(quint32 depressed)
    {
        zwp_virtual_keyboard_v1_modifiers(keyboard, depressed, 0, 0, 0);
    }
};

WaylandKeySynth::WaylandKeySynth(std::shared_ptr<WaylandConnection> connection)
    : m_connection(std::move(connection))
    , m_state(std::make_unique<State>())
{
    if (!m_connection)
        return;
    bool ready = false;
    m_connection->call([&] { ready = m_state->setUp(*m_connection); });
    m_state->ready = ready;
    if (ready)
        Log::insertion().info(u"Wayland virtual keyboard ready."_s);
    else
        Log::insertion().error(u"The compositor refused a virtual keyboard; pasting is not possible."_s);
}

WaylandKeySynth::~WaylandKeySynth()
{
    if (!m_connection)
        return;
    // The keyboard's objects are destroyed on the connection's thread (here
    // when that thread has ended).
    m_connection->post([state = std::shared_ptr<State>(m_state.release())]() mutable { state.reset(); });
}

bool WaylandKeySynth::isAvailable()
{
    return m_connection && m_state && m_state->ready && m_connection->alive();
}

QByteArray WaylandKeySynth::keymap() const
{
    return m_state ? m_state->keymapText : QByteArray();
}

bool WaylandKeySynth::paste(PasteChord chord)
{
    if (!isAvailable())
        return false;
    bool sent = false;
    State &state = *m_state;
    const bool called = m_connection->call([&] {
        switch (chord) {
        case PasteChord::ctrlV:
        case PasteChord::ctrlShiftV: {
            const bool withShift = chord == PasteChord::ctrlShiftV;
            state.key(state.control, true);
            state.modifiers(state.controlMask);
            if (withShift) {
                state.key(state.shift, true);
                state.modifiers(state.controlMask | state.shiftMask);
            }
            state.key(state.v, true);
            state.key(state.v, false);
            if (withShift) {
                state.key(state.shift, false);
                state.modifiers(state.controlMask);
            }
            state.key(state.control, false);
            state.modifiers(0);
            break;
        }
        case PasteChord::shiftInsert:
            if (state.insert == XKB_KEYCODE_INVALID)
                return;
            state.key(state.shift, true);
            state.modifiers(state.shiftMask);
            state.key(state.insert, true);
            state.key(state.insert, false);
            state.key(state.shift, false);
            state.modifiers(0);
            break;
        }
        sent = m_connection->roundtrip();
    });
    return called && sent;
}
