// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/PunctuationCleaner.h"

#include "Services/Text/TextRules.h"

using namespace Qt::StringLiterals;
using namespace TextRules;

namespace {

// Rebuilds a text in one left-to-right pass over its characters. The loop in run() hands each
// position to blanks(), lineBreak() or other(), which append to m_out and return the next position
// to read. Spacing depends on the characters last written and next to be read, so the handlers
// share m_chars and m_out. Inserted spaces are views into this constant, which must outlive the
// output list.
const QString space = u" "_s;


bool isLineBreak(QStringView c)
{
    return isChar(c, u'\n');
}

bool isCloser(QStringView c)
{
    return isCharIn(c, u",.!?;:)]}%");
}

bool isOpener(QStringView c)
{
    return isCharIn(c, u"([{");
}

bool isSentenceMark(QStringView c)
{
    return isCharIn(c, u",.!?;:");
}

class Cleaner
{
public:
    explicit Cleaner(const QString &text) : m_chars(characters(text)) { m_out.reserve(m_chars.size() + 8); }

    QString run()
    {
        qsizetype i = 0;
        while (i < m_chars.size()) {
            const QStringView c = m_chars[i];
            if (isBlank(c))
                i = blanks(i);
            else if (isLineBreak(c))
                i = lineBreak(i);
            else
                i = other(i);
        }
        // Also drops edge spaces that isBlank() does not match, such as a no-break space, which
        // other() copies like a letter.
        trimHorizontal(m_out);
        return joined(m_out);
    }

private:
    qsizetype skipBlanks(qsizetype i) const
    {
        while (i < m_chars.size() && isBlank(m_chars[i]))
            ++i;
        return i;
    }

    // `blank` is kept when it is a space, so the output stays a run of
    // views into the text.
    void appendSpaceIfWanted(QStringView blank)
    {
        // Nothing is added at the start, after a space or after a line break.
        if (!m_out.isEmpty() && !isChar(m_out.back(), u' ') && !isLineBreak(m_out.back()))
            m_out.append(isChar(blank, u' ') ? blank : QStringView(space));
    }

    qsizetype blanks(qsizetype i)
    {
        const qsizetype end = skipBlanks(i);
        // Looks past the whole run, so "a  b" keeps one space while "a  ," becomes "a,".
        if (end == m_chars.size() || !(isCloser(m_chars[end]) || isLineBreak(m_chars[end])))
            appendSpaceIfWanted(m_chars[i]);
        return end;
    }

    qsizetype lineBreak(qsizetype i)
    {
        // Takes back spaces already written, and the return below skips those that follow, so
        // neither side of the break keeps blanks.
        while (!m_out.isEmpty() && isChar(m_out.back(), u' '))
            m_out.removeLast();
        m_out.append(m_chars[i]);
        return skipBlanks(i + 1);
    }

    qsizetype other(qsizetype i)
    {
        const QStringView c = m_chars[i];
        m_out.append(c);
        // Only a letter calls for a space: "a,b" becomes "a, b", while "3,14" and "?!" stay as
        // they are.
        if (isSentenceMark(c) && i + 1 < m_chars.size() && isLetter(m_chars[i + 1]) && wantsSpaceAfter(i))
            m_out.append(space);
        if (isOpener(c))
            return skipBlanks(i + 1);
        return i + 1;
    }

    // A period or colon between a word character and a letter is part of
    // an abbreviation, a file name or an address.
    bool wantsSpaceAfter(qsizetype i) const
    {
        const QStringView c = m_chars[i];
        if (!isChar(c, u'.') && !isChar(c, u':'))
            return true;
        return i == 0 || !isWordCharacter(m_chars[i - 1]);
    }

    QList<QStringView> m_chars;
    QList<QStringView> m_out;
};

} // namespace

QString PunctuationCleaner::cleanupPunctuation(const QString &text)
{
    if (text.isEmpty())
        return text;
    return Cleaner(text).run();
}
