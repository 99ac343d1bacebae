// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/FillerWordRemover.h"

#include "Services/Text/TextBuilder.h"
#include "Services/Text/TextRules.h"
#include "Services/Text/WordMatcher.h"

#include <QSet>

using namespace Qt::StringLiterals;
using namespace TextRules;

namespace {


// Digits are not part of a filler word: "um2" is "um" and "2".
bool isWordCharacterHere(QStringView c)
{
    return isLetter(c) || isApostrophe(c);
}

bool isFiller(QStringView word)
{
    // Compared against the whole run of letters, so "umbrella" is not taken for "um".
    static const QSet<QString> fillers = {u"um"_s, u"uh"_s, u"erm"_s, u"er"_s, u"uhh"_s,
                                          u"umm"_s, u"hmm"_s, u"mhm"_s, u"ah"_s, u"eh"_s};
    QString key = lowercased(word);
    // Straight and curly apostrophes count as word characters, so a quoted 'um' arrives with its
    // quotes and must lose them to match.
    key.remove(u'\'').remove(u'\u2019');
    return fillers.contains(key);
}


bool losesSpaceBefore(QStringView c)
{
    return isCharIn(c, u",.!?;:");
}

// Marks whose spacing clean-up decides by the character before them: once
// the space before them is gone, a glued letter after them would read as
// "readme.txt" rather than as the start of the next sentence.
bool keepsSpaceAfterWhenGlued(QStringView c)
{
    return isChar(c, u'.') || isChar(c, u':');
}

// Every run of spaces and tabs becomes one space.
QList<QStringView> collapsedBlanks(const QList<QStringView> &chars)
{
    // Static because the returned list holds views, not copies: a tab is replaced by a view of
    // this string, which must outlive the call. The other views point into the caller's text.
    static const QString space = u" "_s;
    QList<QStringView> out;
    out.reserve(chars.size());
    for (QStringView c : chars) {
        if (!isBlank(c))
            out.append(c);
        else if (out.isEmpty() || !isChar(out.back(), u' '))
            out.append(isChar(c, u' ') ? c : QStringView(space));
    }
    return out;
}

// The space before , . ! ? ; : goes.
QList<QStringView> withoutSpacesBeforeMarks(const QList<QStringView> &chars)
{
    static const QString space = u" "_s;
    QList<QStringView> out;
    out.reserve(chars.size() + 4);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const bool next = i + 1 < chars.size();
        // Looks at a single space only, so runs of blanks must have been collapsed before.
        if (isChar(chars[i], u' ') && next && losesSpaceBefore(chars[i + 1])) {
            const bool glued = i + 2 < chars.size() && isLetter(chars[i + 2]);
            out.append(chars[i + 1]);
            if (glued && keepsSpaceAfterWhenGlued(chars[i + 1]))
                out.append(space);
            // The mark was already appended above; step over it so it isn't written twice.
            ++i;
            continue;
        }
        out.append(chars[i]);
    }
    return out;
}

QList<QStringView> collapsedPunctuation(const QList<QStringView> &chars)
{
    QList<QStringView> out;
    out.reserve(chars.size());
    bool remembered = false;
    for (QStringView c : chars) {
        if (isCharIn(c, u",;:")) {
            if (!remembered)
                out.append(c);
            remembered = true;
        } else {
            // A space leaves the run open, while any other character, even a full stop, ends it.
            // Spaces are kept, so "a, , b" alone gives two spaces after the comma.
            if (!isChar(c, u' '))
                remembered = false;
            out.append(c);
        }
    }
    return out;
}

} // namespace

QString FillerWordRemover::removeFillerWords(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString phrased = tidyResidualSpacing(WordMatcher::replaceWholeWords(text, u"you know"_s, u" "_s));
    // The first tidying closes the gaps left by "you know", so this search for a phrase with one
    // space sees single spaces again.
    phrased = tidyResidualSpacing(WordMatcher::replaceWholeWords(phrased, u"i mean"_s, u" "_s));

    TextBuilder out(phrased.size());
    for (const Piece &piece : pieces(phrased, isWordCharacterHere))
        if (!(piece.isRun && isFiller(piece.text)))
            out.append(piece.text);
    // Removing a word leaves the blanks and marks around it: "well, um, yes" becomes "well, , yes"
    // and is tidied to "well, yes".
    return tidyResidualSpacing(out.take());
}

QString FillerWordRemover::tidyResidualSpacing(const QString &text)
{
    // Order matters. "x , , y" first becomes "x,, y" and then "x, y"; collapsing the marks before
    // removing the spaces would leave two spaces before the y.
    QList<QStringView> chars = collapsedPunctuation(withoutSpacesBeforeMarks(collapsedBlanks(characters(text))));
    trimHorizontal(chars);
    return joined(chars);
}

QString FillerWordRemover::collapseRepeatedPunctuation(const QString &text)
{
    return joined(collapsedPunctuation(characters(text)));
}
