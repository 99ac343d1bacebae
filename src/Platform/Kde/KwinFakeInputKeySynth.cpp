// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Kde/KwinFakeInputKeySynth.h"

#include "Platform/Wayland/WaylandConnection.h"

#include "fake-input-client.h"

#include <wayland-client.h>

using namespace Qt::StringLiterals;

namespace {

// keyboard_key arrived in version 4.
constexpr quint32 keyboardVersion = 4;

} // namespace

// Sends the paste chord through KWin's fake-input global. setUp() must succeed before send(): it
// checks the version, finds the chord in the seat's keymap, then binds and introduces the client.
// m_input stays null until the bind, which the destructor relies on.
class KwinFakeInputKeySynth::FakeInput final : public ChordKeySynth::Device
{
public:
    ~FakeInput() override
    {
        if (m_input)
            org_kde_kwin_fake_input_destroy(m_input);
    }

    std::optional<PasteKeys> setUp(WaylandConnection &connection) override
    {
        // Sending a request newer than the bound version is a Wayland protocol error, so an older
        // global is turned down.
        if (connection.boundVersion(&org_kde_kwin_fake_input_interface, keyboardVersion) < keyboardVersion)
            return std::nullopt;
        const std::optional<PasteKeys> keys = PasteKeys::find(connection.seatKeymap());
        if (!keys)
            return std::nullopt;
        m_input = static_cast<org_kde_kwin_fake_input *>(
            connection.bind(&org_kde_kwin_fake_input_interface, keyboardVersion));
        // KWin ignores the events of a client that has not introduced itself.
        org_kde_kwin_fake_input_authenticate(m_input, "Quenvo", "Pastes dictated text into the focused application");
        // When the round trip fails, m_input is already bound; the destructor releases it.
        return connection.roundtrip() ? keys : std::nullopt;
    }

    void send(const PasteKeys::Step &step) override
    {
        // Each call sends one press or release, so the caller's order of steps forms the chord.
        org_kde_kwin_fake_input_keyboard_key(m_input, step.evdevCode,
                                             step.down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    }

private:
    org_kde_kwin_fake_input *m_input = nullptr;
};

KwinFakeInputKeySynth::KwinFakeInputKeySynth(std::shared_ptr<WaylandConnection> connection)
    : ChordKeySynth(std::move(connection), std::make_unique<FakeInput>(), u"KWin fake input"_s)
{
}
