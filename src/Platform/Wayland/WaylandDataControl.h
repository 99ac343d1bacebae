// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/Clipboard.h"

#include <memory>

class WaylandConnection;

/// The seat's two selections (the clipboard and the primary selection)
/// over the compositor's data-control protocol
/// (zwlr_data_control_manager_v1, wlroots compositors and KWin), which needs
/// no keyboard focus: snapshots read every offered MIME type, writes and
/// restores offer them back, and every selection change (ours or another
/// application's) moves the selection's change counter.
///
/// What Quenvo offers is served from the connection's thread, so other
/// applications can read it whatever the main thread is doing. Each read
/// is counted: a paste's restore waits until the target has read the text.
class WaylandDataControl
{
public:
    enum class Selection { clipboard, primary };

    explicit WaylandDataControl(std::shared_ptr<WaylandConnection> connection);
    ~WaylandDataControl();

    /// Whether the compositor gave a data device for the seat.
    bool isAvailable() const;
    /// Whether the primary selection can be used (protocol version 2).
    bool hasPrimary() const;

    /// A Clipboard over one selection; the data control must outlive it.
    std::unique_ptr<Clipboard> clipboard(Selection selection);

    struct State;

private:
    std::shared_ptr<WaylandConnection> m_connection;
    std::shared_ptr<State> m_state;
};
