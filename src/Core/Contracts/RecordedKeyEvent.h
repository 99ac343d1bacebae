// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

/// One raw key event delivered while a shortcut is being recorded
/// (`HotkeyServiceProtocol::beginRecording`). Key releases and automatic
/// repeats never produce one. A plain value; nothing persists it.
struct RecordedKeyEvent
{
    /// The key, numbered as `KeyCombo::keyCode`.
    quint16 keyCode = 0;
    /// The modifier keys held, as `KeyCombo`'s bits: shift 0x20000, control
    /// 0x40000, option 0x80000, command 0x100000; no other bit is ever set.
    quint64 modifierRawValue = 0;
    /// True for a change of a modifier key alone, false for a key press.
    bool isFlagsChanged = false;
};
