// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

/// Character-level helpers that the text rules share.
///
/// A "character" is what a user perceives as one: an extended grapheme
/// cluster, so "é" written with a combining accent or a flag emoji is one
/// character and is never split. A character's properties (letter, number,
/// whitespace) are those of its first scalar. Case mapping is Unicode's
/// default, independent of the machine's locale. All functions are
/// thread-safe.
namespace TextRules {

/// The text cut into characters, each a view into `text`.
QList<QStringView> characters(QStringView text);

/// True when the character is exactly the one UTF-16 unit `unit`.
inline bool isChar(QStringView character, char16_t unit)
{
    return character.size() == 1 && character.front().unicode() == unit;
}

/// True when the character is one of the single UTF-16 units of `set`.
inline bool isCharIn(QStringView character, QStringView set)
{
    if (character.size() != 1)
        return false;
    for (QChar unit : set)
        if (unit == character.front())
            return true;
    return false;
}

/// Exact equality of two characters, cheap for the common one-unit case.
inline bool sameCharacter(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    return a.size() == 1 ? a.front() == b.front() : a == b;
}

/// A space (U+0020) or a tab.
inline bool isBlank(QStringView character)
{
    return isChar(character, u' ') || isChar(character, u'\t');
}

/// The apostrophe ' or the right single quotation mark ’.
inline bool isApostrophe(QStringView character)
{
    return isChar(character, u'\'') || isChar(character, u'\u2019');
}

/// The first Unicode scalar of a character (U+FFFD when empty).
char32_t firstScalar(QStringView character);

/// True for a character whose first scalar has the Alphabetic property.
bool isLetter(QStringView character);

/// True for a character whose first scalar has a numeric type (digits,
/// other numerals such as "½" or "Ⅻ").
bool isNumber(QStringView character);

/// A letter or a number character.
bool isWordCharacter(QStringView character);

/// True for a character whose first scalar has the White_Space property
/// (spaces, tabs and line breaks).
bool isWhitespace(QStringView character);

/// True when every scalar of the character is a space separator (Zs) or a
/// tab. A space carrying a combining mark is not horizontal whitespace, so
/// trimming never strips the mark.
bool isHorizontalWhitespace(QStringView character);

/// The text with Unicode's default, locale-independent lower-case mapping.
QString lowercased(QStringView text);

/// The text with Unicode's default, locale-independent upper-case mapping.
QString uppercased(QStringView text);

/// The general case of equalIgnoringCase().
bool equalLowercased(QStringView a, QStringView b);

/// True when the characters are identical or their lower-case forms are.
inline bool equalIgnoringCase(QStringView a, QStringView b)
{
    if (a.size() == 1 && b.size() == 1 && a.front().unicode() < 0x80 && b.front().unicode() < 0x80) {
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c; };
        return lower(a.front().unicode()) == lower(b.front().unicode());
    }
    return a == b || equalLowercased(a, b);
}

/// The text without horizontal whitespace characters at either end; line
/// breaks stay.
QStringView trimmedHorizontal(QStringView text);

/// The text without whitespace characters (line breaks included) at
/// either end.
QStringView trimmedWhitespace(QStringView text);

/// A piece of a text cut by `pieces()`.
struct Piece
{
    QStringView text;
    /// True for a maximal run of matching characters, false for a single
    /// character that does not match.
    bool isRun = false;
};

/// Cuts the text into maximal runs of characters for which `inRun` holds
/// (words, tokens) and the single characters between them, in order.
QList<Piece> pieces(QStringView text, bool (*inRun)(QStringView));

/// Drops horizontal whitespace characters from both ends of the list.
void trimHorizontal(QList<QStringView> &characters);

/// Joins the characters back into one string.
QString joined(const QList<QStringView> &characters);

} // namespace TextRules
