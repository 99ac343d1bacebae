// SPDX-License-Identifier: GPL-3.0-or-later
#include "KwinHands.h"

#include "Platform/Wayland/WaylandConnection.h"

#include "fake-input-client.h"

#include <wayland-client.h>

// Types keys through KWin's fake-input protocol over a shared Wayland connection. Requests are
// sent inside the connection's call() and followed by a roundtrip, so KWin has processed them
// before the callback ends. m_input stays null when the bind yields nothing, so callers check
// ready() before keys() or tap().
KwinHands::KwinHands(std::shared_ptr<WaylandConnection> connection)
    : m_connection(std::move(connection))
{
    m_connection->call([this] {
        m_input = static_cast<org_kde_kwin_fake_input *>(m_connection->bind(&org_kde_kwin_fake_input_interface, 4));
        if (m_input)
            org_kde_kwin_fake_input_authenticate(m_input, "Quenvo tests", "The user's hands");
        m_connection->roundtrip();
    });
}

KwinHands::~KwinHands()
{
    m_connection->call([this] {
        if (m_input)
            org_kde_kwin_fake_input_destroy(m_input);
        m_connection->roundtrip();
    });
}

void KwinHands::keys(const QList<quint32> &codes, bool down)
{
    m_connection->call([&] {
        for (const quint32 code : codes)
            org_kde_kwin_fake_input_keyboard_key(m_input, code,
                                                 down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        m_connection->roundtrip();
    });
}

void KwinHands::tap(const QList<quint32> &codes)
{
    keys(codes, true);
    // For Ctrl+Alt+Space, 29, 56, 57 go down and 57, 56, 29 come up, so the modifiers outlast the
    // key.
    keys(QList<quint32>(codes.rbegin(), codes.rend()), false);
}
