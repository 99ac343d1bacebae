// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Wayland/WaylandKeySynth.h"

#include "Platform/Wayland/PasteKeys.h"
#include "Platform/Wayland/WaylandConnection.h"

#include "virtual-keyboard-unstable-v1-client.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Types key chords through a virtual keyboard that it creates on the connection's seat. setUp()
// has to succeed before send(): it picks a keymap, looks up the paste keys in it and uploads that
// same keymap, so the key codes it returns mean the same to the compositor. send() then turns each
// step into a key event followed by the modifier state. The protocol objects are kept until
// destruction, also when setup stops halfway.
class WaylandKeySynth::VirtualKeyboard final : public ChordKeySynth::Device
{
public:
    ~VirtualKeyboard() override
    {
        if (m_keyboard)
            zwp_virtual_keyboard_v1_destroy(m_keyboard);
        if (m_manager)
            zwp_virtual_keyboard_manager_v1_destroy(m_manager);
    }

    std::optional<PasteKeys> setUp(WaylandConnection &connection) override
    {
        m_manager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            connection.bind(&zwp_virtual_keyboard_manager_v1_interface, 1));
        // The keyboard is created for a seat, so setup cannot go on without one. A manager already
        // bound is left to the destructor.
        if (!m_manager || !connection.seat())
            return std::nullopt;
        xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (!context)
            return std::nullopt;
        xkb_keymap *keymap = nullptr;
        // The seat's keymap keeps the user's layout for the other clients;
        // without one, the system's default (XKB_DEFAULT_* or "us").
        const QByteArray seatKeymap = connection.seatKeymap();
        if (!seatKeymap.isEmpty())
            keymap = xkb_keymap_new_from_string(context, seatKeymap.constData(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                XKB_KEYMAP_COMPILE_NO_FLAGS);
        // Reached when the seat has no keymap and also when its text does not compile.
        if (!keymap)
            keymap = xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (!keymap) {
            xkb_context_unref(context);
            return std::nullopt;
        }
        // The keymap is written out again from the compiled form, so the default one can be
        // uploaded just like the seat's. xkbcommon allocates the string with malloc(), hence the
        // free() once it is copied.
        char *text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        const QByteArray keymapText(text);
        free(text);
        const std::optional<PasteKeys> keys = PasteKeys::find(keymap);
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
        // A layout without the needed keys fails here, before a keyboard is created on the seat.
        if (!keys)
            return std::nullopt;

        m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(m_manager, connection.seat());
        const int fd = memfd_create("quenvo-keymap", MFD_CLOEXEC);
        if (fd < 0)
            return std::nullopt;
        // The size counts the terminating NUL.
        const qsizetype size = keymapText.size() + 1;
        // A new memfd is empty and must be given its size before it is mapped: touching pages past
        // the end of the file would raise SIGBUS.
        bool written = ftruncate(fd, size) == 0;
        if (written) {
            void *map = mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            written = map != MAP_FAILED;
            if (written) {
                // QByteArray keeps a NUL after its data, so copying one byte more than size() is
                // valid: 60,000 characters make 60,001 bytes.
                memcpy(map, keymapText.constData(), size_t(size));
                munmap(map, size_t(size));
            }
        }
        if (written)
            zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, quint32(size));
        ::close(fd);
        // A compositor that refuses the client ends the connection here.
        return written && connection.roundtrip() ? keys : std::nullopt;
    }

    void send(const PasteKeys::Step &step) override
    {
        // The protocol takes the evdev code as it is, without the offset of 8 that XKB keycodes
        // have.
        zwp_virtual_keyboard_v1_key(m_keyboard, WaylandConnection::timestamp(), step.evdevCode,
                                    step.down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        // Sent after each key because the compositor does not derive modifiers from a virtual
        // keyboard's keys. Only the depressed mask is used; latched, locked and layout group stay
        // 0.
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, step.modifiers, 0, 0, 0);
    }

private:
    zwp_virtual_keyboard_manager_v1 *m_manager = nullptr;
    zwp_virtual_keyboard_v1 *m_keyboard = nullptr;
};

WaylandKeySynth::WaylandKeySynth(std::shared_ptr<WaylandConnection> connection)
    : ChordKeySynth(std::move(connection), std::make_unique<VirtualKeyboard>(), u"Wayland virtual keyboard"_s)
{
}
