// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/FillerWordRemover.h"

#include "Services/Text/TextRules.h"
#include "Services/Text/WordMatcher.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace TextRules;

namespace {

bool isApostrophe(QStringView c)
{
    return c == u"'" || c == u"\u2019";
}

// Digits are not part of a filler word: "um2" is "um" and "2".
bool isWordCharacterHere(QStringView c)
{
    return isLetter(c) || isApostrophe(c);
}

bool isFiller(QStringView word)
{
    static const QStringList fillers = {u"um"_s, u"uh"_s, u"erm"_s, u"er"_s, u"uhh"_s,
                                        u"umm"_s, u"hmm"_s, u"mhm"_s, u"ah"_s, u"eh"_s};
    QString key = lowercased(word);
    key.remove(u'\'').remove(u'\u2019');
    return fillers.contains(key);
}

bool isBlank(QStringView c)
{
    return c == u" " || c == u"\t";
}

bool losesSpaceBefore(QStringView c)
{
    return c == u"," || c == u"." || c == u"!" || c == u"?" || c == u";" || c == u":";
}

// Marks whose spacing clean-up decides by the character before them: once
// the space before them is gone, a glued letter after them would read as
// "readme.txt" rather than as the start of the next sentence.
bool keepsSpaceAfterWhenGlued(QStringView c)
{
    return c == u"." || c == u":";
}

QList<QStringView> collapsedBlanks(const QList<QStringView> &chars)
{
    static const QString space = u" "_s;
    QList<QStringView> out;
    out.reserve(chars.size());
    for (QStringView c : chars) {
        if (!isBlank(c))
            out.append(c);
        else if (out.isEmpty() || out.back() != space)
            out.append(space);
    }
    return out;
}

} // namespace

QString FillerWordRemover::removeFillerWords(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString phrased = tidyResidualSpacing(WordMatcher::replaceWholeWords(text, u"you know"_s, u" "_s));
    phrased = tidyResidualSpacing(WordMatcher::replaceWholeWords(phrased, u"i mean"_s, u" "_s));

    QString out;
    out.reserve(phrased.size());
    for (const Piece &piece : pieces(phrased, isWordCharacterHere))
        if (!(piece.isRun && isFiller(piece.text)))
            out.append(piece.text);
    return tidyResidualSpacing(out);
}

QString FillerWordRemover::tidyResidualSpacing(const QString &text)
{
    static const QString space = u" "_s;
    const QList<QStringView> chars = collapsedBlanks(characters(text));
    QList<QStringView> out;
    out.reserve(chars.size() + 4);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const bool next = i + 1 < chars.size();
        if (chars[i] == space && next && losesSpaceBefore(chars[i + 1])) {
            const bool glued = i + 2 < chars.size() && isLetter(chars[i + 2]);
            out.append(chars[i + 1]);
            if (glued && keepsSpaceAfterWhenGlued(chars[i + 1]))
                out.append(space);
            ++i;
            continue;
        }
        out.append(chars[i]);
    }
    return trimmedHorizontal(collapseRepeatedPunctuation(joined(out))).toString();
}

QString FillerWordRemover::collapseRepeatedPunctuation(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool remembered = false;
    for (QStringView c : characters(text)) {
        if (c == u"," || c == u";" || c == u":") {
            if (!remembered)
                out.append(c);
            remembered = true;
        } else {
            if (c != u" ")
                remembered = false;
            out.append(c);
        }
    }
    return out;
}
