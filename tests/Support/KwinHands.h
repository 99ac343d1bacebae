// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <memory>

class WaylandConnection;
struct org_kde_kwin_fake_input;

/// The user's hands in a KWin session: KWin's fake input from the test
/// process (which the session trusts, as it trusts Quenvo), typing keys by
/// their evdev codes.
class KwinHands
{
public:
    explicit KwinHands(std::shared_ptr<WaylandConnection> connection);
    ~KwinHands();

    bool ready() const { return m_input != nullptr; }

    // Evdev codes.
    static constexpr quint32 leftCtrl = 29, leftAlt = 56, space = 57, esc = 1, d = 32;

    /// Presses (or releases) `codes` in order.
    void keys(const QList<quint32> &codes, bool down);
    /// Presses `codes` in order and releases them in reverse.
    void tap(const QList<quint32> &codes);

private:
    std::shared_ptr<WaylandConnection> m_connection;
    org_kde_kwin_fake_input *m_input = nullptr;
};
