// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Json/Json.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

/// One key with its modifier keys, in the stored form: a virtual key code of
/// the stored numbering (Space is 49, Escape 53, A is 0…) and the modifier
/// bits below. The shortcut service translates both to X11 keys.
///
/// Equal when both fields are equal, every bit of `modifiers` included (bits
/// outside the four named ones are kept, though they show nothing).
/// JSON: {"keyCode": number, "modifiers": number}, both required and range-checked.
struct KeyCombo
{
    static constexpr quint64 shift = 0x20000;
    static constexpr quint64 control = 0x40000;
    static constexpr quint64 option = 0x80000;
    static constexpr quint64 command = 0x100000;

    quint16 keyCode = 0;
    quint64 modifiers = 0;

    /// The combination as the user reads it: "Ctrl+", "Alt+", "Shift+",
    /// "Super+" for the Control, Option, Shift and Command bits, always in that
    /// order, then keyName(keyCode). For example "Alt+Space" or "Esc".
    QString displayString() const;

    /// The texts of the key caps that draw the combination, in drawing order:
    /// "Ctrl", "Alt", "Shift", "Super" for the bits that are set, then
    /// keyName(keyCode). Other bits draw nothing: {Alt+Space} → {"Alt", "Space"}.
    /// A modifier key pressed alone carries its own bit, which draws no cap
    /// of its own: the right Alt key alone is {"Right Alt"}.
    QStringList keyCaps() const;

    /// The name of a key code: its named key ("Space", "F1", "↩"…), else its
    /// printable character ("A", "1", "§"…), else the modifier key's name
    /// ("Right Alt", "Shift"…), else "Key" and the decimal code.
    static QString keyName(quint16 keyCode);

    /// The eight modifier keys (left and right Shift, Control, Option,
    /// Command) with their modifier bit.
    static const QHash<quint16, quint64> &modifierKeys();

    /// The 22 named keys (Space, Return, Tab, the arrows, F1–F12…), built once.
    static const QHash<quint16, QString> &namedKeys();

    /// The 48 printable keys of the US layout plus the ISO section key, built once.
    static const QHash<quint16, QString> &printableKeys();

    friend bool operator==(const KeyCombo &, const KeyCombo &) = default;
};

/// Hashes keyCode, then modifiers.
size_t qHash(const KeyCombo &combo, size_t seed = 0) noexcept;

namespace Json {

template<>
struct Codec<KeyCombo>
{
    static Value encode(const KeyCombo &combo);
    static KeyCombo decode(const Value &json);
};

} // namespace Json
