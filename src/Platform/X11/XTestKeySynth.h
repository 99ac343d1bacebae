// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/KeySynth.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <optional>

struct xcb_connection_t;

/// KeySynth over the X server's XTEST extension, on a connection of its own.
class XTestKeySynth : public KeySynth
{
public:
    /// Connects to `displayName` (empty: $DISPLAY).
    explicit XTestKeySynth(const QByteArray &displayName = {});
    ~XTestKeySynth() override;

    bool isAvailable() override;
    bool isNonModifierKeyDown() override;
    bool paste(PasteChord chord) override;

private:
    struct HeldKeys {
        QList<quint8> modifiers;
        QList<quint8> others;
    };
    std::optional<HeldKeys> heldKeys();
    bool releaseHeldModifiers();
    bool sendKeys(const QList<quint8> &keycodes);
    bool fakeKey(quint8 type, quint8 keycode);
    quint8 keycodeFor(quint32 keysym);

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> m_conn;
    bool m_hasXTest = false;
};
