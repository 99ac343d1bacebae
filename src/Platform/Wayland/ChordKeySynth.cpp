// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Wayland/ChordKeySynth.h"

#include "Core/Logging/Log.h"
#include "Platform/Wayland/WaylandConnection.h"

using namespace Qt::StringLiterals;

// Sends a paste chord through a Device, keeping the work on the Wayland connection's thread. The
// constructor has the device set up there and keeps the keys it found; paste() turns a chord into
// steps with them and has the device send those. Without a connection or keys the object stays
// usable but answers that it is unavailable.
ChordKeySynth::ChordKeySynth(std::shared_ptr<WaylandConnection> connection, std::unique_ptr<Device> device,
                             const QString &name)
    : m_connection(std::move(connection))
    , m_device(std::move(device))
{
    if (!m_connection)
        return;
    m_connection->call([&] { m_keys = m_device->setUp(*m_connection); });
    if (m_keys)
        Log::insertion().info(name + u" ready."_s);
    else
        Log::insertion().error(u"The compositor does not offer Quenvo a "_s + name + u"; pasting is not possible."_s);
}

ChordKeySynth::~ChordKeySynth()
{
    if (!m_connection)
        return;
    // The protocol's objects are destroyed on the connection's thread (here
    // when that thread has ended).
    m_connection->post([device = std::shared_ptr<Device>(m_device.release())]() mutable { device.reset(); });
}

bool ChordKeySynth::isAvailable()
{
    // Asked again at each paste, since the connection can end after a successful setup.
    return m_connection && m_keys && m_connection->alive();
}

bool ChordKeySynth::paste(PasteChord chord)
{
    if (!isAvailable())
        return false;
    // No steps means that the keymap gave no keys for this chord, so nothing is sent.
    const QList<PasteKeys::Step> steps = m_keys->steps(chord);
    if (steps.isEmpty())
        return false;
    bool sent = false;
    const bool called = m_connection->call([&] {
        for (const PasteKeys::Step &step : steps)
            m_device->send(step);
        // The roundtrip follows the last step; its result decides whether the paste counts as
        // sent.
        sent = m_connection->roundtrip();
    });
    // `sent` alone is not enough: the call itself must also have succeeded.
    return called && sent;
}
