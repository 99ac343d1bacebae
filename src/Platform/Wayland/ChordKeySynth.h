// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/KeySynth.h"
#include "Platform/Wayland/PasteKeys.h"

#include <QString>

#include <memory>
#include <optional>

class WaylandConnection;

/// KeySynth over a Wayland protocol that types keys by their evdev codes on
/// Quenvo's own connection (a virtual keyboard, KWin's fake input): the
/// paste chord's keys are found in a keymap and sent step by step. The
/// protocol's objects live for the synthesiser's life and are touched on the
/// connection's thread only.
///
/// Whether a key is held cannot be asked on Wayland: isNonModifierKeyDown()
/// answers false.
class ChordKeySynth : public KeySynth
{
public:
    ~ChordKeySynth() override;

    bool isAvailable() override;
    bool isNonModifierKeyDown() override { return false; }
    bool paste(PasteChord chord) override;

protected:
    /// One protocol's keyboard, used on the connection's thread.
    class Device
    {
    public:
        virtual ~Device() = default;
        /// Creates the protocol's objects; the chord's keys, none when the
        /// compositor offers or accepts no such keyboard.
        virtual std::optional<PasteKeys> setUp(WaylandConnection &connection) = 0;
        virtual void send(const PasteKeys::Step &step) = 0;
    };

    /// Sets `device` up at once; `name` tells the log which keyboard it is.
    ChordKeySynth(std::shared_ptr<WaylandConnection> connection, std::unique_ptr<Device> device, const QString &name);

    Device *device() const { return m_device.get(); }

private:
    std::shared_ptr<WaylandConnection> m_connection;
    std::unique_ptr<Device> m_device;
    std::optional<PasteKeys> m_keys;
};
