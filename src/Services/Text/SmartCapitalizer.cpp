// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/SmartCapitalizer.h"

#include "Services/Text/TextBuilder.h"
#include "Services/Text/TextRules.h"

using namespace TextRules;

namespace {

// A period continues the sentence only between two word characters.
bool periodEndsSentence(const QList<QStringView> &chars, qsizetype i)
{
    // At either end of the text one neighbour is missing, so the period cannot join two word
    // characters.
    if (i == 0 || i + 1 == chars.size())
        return true;
    return !(isWordCharacter(chars[i - 1]) && isWordCharacter(chars[i + 1]));
}

} // namespace

// The flag `pending` carries the state between characters: it starts set, a sentence end sets it
// again, and the first word character clears it. Spaces and quotes leave it alone, so the "h" in
// "Yes. 'hello'" is still capitalised.
QString SmartCapitalizer::smartCapitalize(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QList<QStringView> chars = characters(text);
    TextBuilder out(text.size() + 4);
    bool pending = true;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const QStringView c = chars[i];
        if (pending && isLetter(c)) {
            const QString upper = uppercased(c);
            const QList<QStringView> upperChars = characters(upper);
            // Converted to a QString so that the builder copies it at once; a view into `upper`
            // would dangle before take().
            out.append(upperChars.isEmpty() ? c.toString() : upperChars.front().toString());
            pending = false;
            continue;
        }
        if (isChar(c, u'!') || isChar(c, u'?') || isChar(c, u'\n'))
            pending = true;
        else if (isChar(c, u'.'))
            pending = pending || periodEndsSentence(chars, i);
        else if (isWordCharacter(c))
            pending = false;
        out.append(c);
    }
    // A second pass over the finished text also reaches an "i" in mid-sentence.
    return capitalizeStandalonePronounI(out.take());
}

QString SmartCapitalizer::capitalizeStandalonePronounI(const QString &text)
{
    const QList<QStringView> chars = characters(text);
    TextBuilder out(text.size());
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const QStringView c = chars[i];
        // A missing neighbour counts as no word character. The "i" in "i'm" qualifies because an
        // apostrophe is none; the one in "hi" does not.
        const bool alone = (i == 0 || !isWordCharacter(chars[i - 1]))
            && (i + 1 == chars.size() || !isWordCharacter(chars[i + 1]));
        if (alone && (isChar(c, u'i') || isChar(c, u'I')))
            out.append(QChar(u'I'));
        else
            out.append(c);
    }
    return out.take();
}
