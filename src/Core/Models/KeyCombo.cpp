// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/KeyCombo.h"

#include <QHashFunctions>

// Turns a stored key code and its modifier bits into readable text, and reads and writes the pair
// as JSON. The text is built from keyCaps(), which adds a cap for each named modifier bit and ends
// with keyName(); that looks through three static tables in turn. The tables are built on first
// use and handed out by reference, so later lookups copy nothing.
QString KeyCombo::displayString() const
{
    return keyCaps().join(u'+');
}

QStringList KeyCombo::keyCaps() const
{
    // A lone modifier key names its own bit itself.
    const quint64 own = modifierKeys().value(keyCode, 0);
    // For an ordinary key own is 0, so no bit is suppressed. For right Alt (61) own is the option
    // bit: option and shift together give "Shift", "Right Alt", without an extra "Alt".
    QStringList caps;
    if ((modifiers & control) && own != control)
        caps << QStringLiteral("Ctrl");
    if ((modifiers & option) && own != option)
        caps << QStringLiteral("Alt");
    if ((modifiers & shift) && own != shift)
        caps << QStringLiteral("Shift");
    if ((modifiers & command) && own != command)
        caps << QStringLiteral("Super");
    caps << keyName(keyCode);
    return caps;
}

QString KeyCombo::keyName(quint16 keyCode)
{
    // The three tables share no key code, so the order of the lookups does not change the result.
    // An entry added to two of them would take its name from the earlier one.
    if (const auto it = namedKeys().constFind(keyCode); it != namedKeys().cend())
        return *it;
    if (const auto it = printableKeys().constFind(keyCode); it != printableKeys().cend())
        return *it;
    // Caps Lock and Fn have names here but no bit in modifierKeys(), so keyCaps() hides no
    // modifier for them.
    static const QHash<quint16, QString> modifierNames{
        {59, QStringLiteral("Ctrl")},  {62, QStringLiteral("Right Ctrl")},  {58, QStringLiteral("Alt")},
        {61, QStringLiteral("Right Alt")}, {56, QStringLiteral("Shift")}, {60, QStringLiteral("Right Shift")},
        {55, QStringLiteral("Super")}, {54, QStringLiteral("Right Super")}, {57, QStringLiteral("Caps Lock")},
        {63, QStringLiteral("Fn")},
    };
    if (const auto it = modifierNames.constFind(keyCode); it != modifierNames.cend())
        return *it;
    // The fallback keeps an unknown key distinguishable: 200 reads "Key200".
    return u"Key" + QString::number(keyCode);
}

const QHash<quint16, quint64> &KeyCombo::modifierKeys()
{
    // Left and right keys share one bit, so the side can be told only from the key code.
    static const QHash<quint16, quint64> table{
        {56, shift},  {60, shift},  {59, control}, {62, control},
        {58, option}, {61, option}, {55, command}, {54, command},
    };
    return table;
}

const QHash<quint16, QString> &KeyCombo::namedKeys()
{
    // Escape is named as PC keyboards print it: its symbol is on no key cap
    // here, and a screen reader spells the symbol out instead of saying "Esc".
    static const QHash<quint16, QString> keys{
        {49, QStringLiteral("Space")}, {36, QStringLiteral("↩")},  {48, QStringLiteral("⇥")},
        {51, QStringLiteral("⌫")},     {53, QStringLiteral("Esc")},  {117, QStringLiteral("⌦")},
        {123, QStringLiteral("←")},    {124, QStringLiteral("→")}, {125, QStringLiteral("↓")},
        {126, QStringLiteral("↑")},    {122, QStringLiteral("F1")}, {120, QStringLiteral("F2")},
        {99, QStringLiteral("F3")},    {118, QStringLiteral("F4")}, {96, QStringLiteral("F5")},
        {97, QStringLiteral("F6")},    {98, QStringLiteral("F7")},  {100, QStringLiteral("F8")},
        {101, QStringLiteral("F9")},   {109, QStringLiteral("F10")}, {103, QStringLiteral("F11")},
        {111, QStringLiteral("F12")},
    };
    return keys;
}

const QHash<quint16, QString> &KeyCombo::printableKeys()
{
    // The lambda runs once, when the static is initialised, and turns the character-to-code list
    // into a code-to-text lookup.
    static const QHash<quint16, QString> keys = [] {
        // Character and key code of each position on the US layout.
        static const struct { char16_t character; quint16 code; } table[] = {
            {u'A', 0},  {u'B', 11}, {u'C', 8},  {u'D', 2},  {u'E', 14}, {u'F', 3},  {u'G', 5},
            {u'H', 4},  {u'I', 34}, {u'J', 38}, {u'K', 40}, {u'L', 37}, {u'M', 46}, {u'N', 45},
            {u'O', 31}, {u'P', 35}, {u'Q', 12}, {u'R', 15}, {u'S', 1},  {u'T', 17}, {u'U', 32},
            {u'V', 9},  {u'W', 13}, {u'X', 7},  {u'Y', 16}, {u'Z', 6},
            {u'0', 29}, {u'1', 18}, {u'2', 19}, {u'3', 20}, {u'4', 21}, {u'5', 23}, {u'6', 22},
            {u'7', 26}, {u'8', 28}, {u'9', 25},
            {u'-', 27}, {u'=', 24}, {u'[', 33}, {u']', 30}, {u';', 41}, {u'\'', 39}, {u',', 43},
            {u'.', 47}, {u'/', 44}, {u'`', 50}, {u'\\', 42}, {u'§', 10},
        };
        QHash<quint16, QString> keys;
        // Code 0 is a real key here, "A", so a default-constructed KeyCombo also reads "A" and
        // cannot be told apart as unset.
        for (const auto &entry : table)
            keys.insert(entry.code, QString(QChar(entry.character)));
        return keys;
    }();
    return keys;
}

size_t qHash(const KeyCombo &combo, size_t seed) noexcept
{
    // Covers the same two fields as ==, including modifier bits that draw no cap, so equal
    // combinations hash alike.
    return qHashMulti(seed, combo.keyCode, combo.modifiers);
}

namespace Json {

Value Codec<KeyCombo>::encode(const KeyCombo &combo)
{
    Value json = Value::object();
    put(json, "keyCode", combo.keyCode);
    put(json, "modifiers", combo.modifiers);
    return json;
}

KeyCombo Codec<KeyCombo>::decode(const Value &json)
{
    // The values fill the struct by position, so their order must follow the field declarations:
    // keyCode, then modifiers.
    return {required<quint16>(json, "keyCode"), required<quint64>(json, "modifiers")};
}

} // namespace Json
