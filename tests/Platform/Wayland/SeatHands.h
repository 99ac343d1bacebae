// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's hands on a headless wlroots seat: a virtual keyboard and a
// virtual pointer of the test's own, which the compositor treats like real
// devices (its key bindings, focus and pointer enter/leave all follow them).

#include "Platform/Wayland/WaylandConnection.h"

#include <QPoint>
#include <QSize>

#include "virtual-keyboard-unstable-v1-client.h"
#include "wlr-virtual-pointer-unstable-v1-client.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

/// Types keys by their evdev codes with the "us" keymap.
class TestKeyboard
{
public:
    explicit TestKeyboard(std::shared_ptr<WaylandConnection> connection)
        : m_connection(std::move(connection))
    {
        // Protocol requests in this class go through call(), and each batch ends in a roundtrip,
        // so the compositor has dealt with it before the test goes on.
        m_connection->call([this] {
            m_manager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
                m_connection->bind(&zwp_virtual_keyboard_manager_v1_interface, 1));
            m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(m_manager, m_connection->seat());
            xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
            const xkb_rule_names us{nullptr, nullptr, "us", nullptr, nullptr};
            xkb_keymap *keymap = xkb_keymap_new_from_names(context, &us, XKB_KEYMAP_COMPILE_NO_FLAGS);
            char *text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
            // The terminating zero is counted, since the keymap is handed over as a
            // zero-terminated string and the same size is announced to the compositor.
            const size_t size = strlen(text) + 1;
            // The protocol passes a keymap as a file descriptor, and an anonymous memory file
            // provides one without touching the disk.
            const int fd = memfd_create("test-keymap", MFD_CLOEXEC);
            EXPECT_EQ(::write(fd, text, size), ssize_t(size));
            // Has to precede the first key, because the protocol treats a key event without a
            // keymap as an error. libwayland duplicates the descriptor when it queues the request,
            // so ours can be closed right after.
            zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, uint32_t(size));
            ::close(fd);
            // xkbcommon allocates this string for the caller, who releases it with free.
            free(text);
            xkb_keymap_unref(keymap);
            xkb_context_unref(context);
            m_connection->roundtrip();
        });
    }
    ~TestKeyboard()
    {
        m_connection->call([this] {
            zwp_virtual_keyboard_v1_destroy(m_keyboard);
            zwp_virtual_keyboard_manager_v1_destroy(m_manager);
            m_connection->roundtrip();
        });
    }

    // The "us" keymap's modifier bits.
    static constexpr uint32_t altMask = 1U << 3;

    // Takes an evdev code without the offset of 8 that XKB keycodes carry. The modifiers are the
    // state to report after this event, not a change to it, so leaving them out reports none held.
    void key(uint32_t code, bool down, uint32_t modifiers = 0)
    {
        m_connection->call([&] {
            zwp_virtual_keyboard_v1_key(m_keyboard, WaylandConnection::timestamp(), code, down ? 1 : 0);
            // A virtual keyboard has to send its modifier state itself. Only the held modifiers
            // are given here; the latched and locked ones and the layout group stay zero.
            zwp_virtual_keyboard_v1_modifiers(m_keyboard, modifiers, 0, 0, 0);
            m_connection->roundtrip();
        });
    }
    /// Presses and releases each key in turn.
    void type(std::initializer_list<uint32_t> codes)
    {
        for (const uint32_t code : codes) {
            key(code, true);
            key(code, false);
        }
    }
    // Alt goes down first and its bit is repeated with Space, so the compositor sees Space pressed
    // while Alt is held. Both keys stay down until releaseAltSpace.
    void holdAltSpace()
    {
        key(KEY_LEFTALT, true, altMask);
        key(KEY_SPACE, true, altMask);
    }
    // Releases in reverse order: Space goes up with Alt still reported as held, then Alt goes up
    // and the mask returns to zero.
    void releaseAltSpace()
    {
        key(KEY_SPACE, false, altMask);
        key(KEY_LEFTALT, false, 0);
    }

private:
    // Shared, so the connection still exists when the destructor sends its last requests.
    std::shared_ptr<WaylandConnection> m_connection;
    zwp_virtual_keyboard_manager_v1 *m_manager = nullptr;
    zwp_virtual_keyboard_v1 *m_keyboard = nullptr;
};

/// Moves to a point of the output layout and clicks; null pointer() when
/// the compositor offers no virtual pointer.
class TestPointer
{
public:
    // The layout size is the extent that positions are measured against, so it has to be in the
    // same units as the points given to moveTo.
    TestPointer(std::shared_ptr<WaylandConnection> connection, QSize layout)
        : m_connection(std::move(connection)), m_layout(layout)
    {
        m_connection->call([this] {
            m_manager = static_cast<zwlr_virtual_pointer_manager_v1 *>(
                m_connection->bind(&zwlr_virtual_pointer_manager_v1_interface, 1));
            // Without a manager the pointer stays null. A test must ask isAvailable() before
            // moving or clicking, since those methods use the pointer unchecked.
            if (m_manager)
                m_pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(m_manager, m_connection->seat());
            m_connection->roundtrip();
        });
    }
    ~TestPointer()
    {
        // The pointer goes before the manager that made it, and each is skipped if it was never
        // created.
        m_connection->call([this] {
            if (m_pointer)
                zwlr_virtual_pointer_v1_destroy(m_pointer);
            if (m_manager)
                zwlr_virtual_pointer_manager_v1_destroy(m_manager);
            m_connection->roundtrip();
        });
    }

    bool isAvailable() const { return m_pointer; }

    void moveTo(QPoint point)
    {
        m_connection->call([&] {
            // The compositor gets the point as a share of the layout: (640, 400) in 1280 by 800 is
            // the middle. Coordinates are cast to unsigned, so they must not be negative.
            zwlr_virtual_pointer_v1_motion_absolute(m_pointer, WaylandConnection::timestamp(), uint32_t(point.x()),
                                                    uint32_t(point.y()), uint32_t(m_layout.width()),
                                                    uint32_t(m_layout.height()));
            // A frame marks the end of events that belong together, here the single motion.
            zwlr_virtual_pointer_v1_frame(m_pointer);
            m_connection->roundtrip();
        });
    }
    void click()
    {
        // Press and release are sent in separate calls, each with its own frame and roundtrip, so
        // the compositor handles the press before the release arrives. The click lands wherever
        // the last moveTo left the pointer.
        for (const uint32_t state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
            m_connection->call([&] {
                zwlr_virtual_pointer_v1_button(m_pointer, WaylandConnection::timestamp(), BTN_LEFT, state);
                zwlr_virtual_pointer_v1_frame(m_pointer);
                m_connection->roundtrip();
            });
        }
    }

private:
    std::shared_ptr<WaylandConnection> m_connection;
    QSize m_layout;
    zwlr_virtual_pointer_manager_v1 *m_manager = nullptr;
    zwlr_virtual_pointer_v1 *m_pointer = nullptr;
};
