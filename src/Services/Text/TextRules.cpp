// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/TextRules.h"

#include "Services/Text/TextBuilder.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

namespace TextRules {
namespace {

// Cuts text into user-perceived characters and classifies, trims, groups and case-maps them.
// Cutting is done by characters(), which settles plain ASCII itself and asks ClusterCursor, backed
// by ICU, about the rest; trimming and pieces() build on its list. The lists and trimmed results
// are views, so the source text must outlive them. Case mapping goes to Qt for pure ASCII and
// through mapCase() to ICU otherwise.
bool isAscii(char16_t unit)
{
    return unit < 0x80;
}

// Dictated text is mostly ASCII, and two ASCII characters always have a
// cluster boundary between them except carriage return + line feed. ICU is
// asked only about the rest.
bool asciiBoundaryAfter(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (!isAscii(c))
        return false;
    if (i + 1 == text.size())
        return true;
    const char16_t next = text[i + 1].unicode();
    // The next unit matters too: in "e" followed by U+0301 the accent belongs to the "e", so a
    // non-ASCII neighbour leaves the decision to ICU.
    return isAscii(next) && !(c == u'\r' && next == u'\n');
}

// One character break iterator per thread: creating one costs far more than
// a short text, and an iterator must not be shared between threads.
icu::BreakIterator *clusterIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        // A failed creation stays null for the life of the thread; following() then advances by
        // single UTF-16 units.
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// Binds the thread's iterator to one text on the first call to following(). Cursors on the same
// thread share that iterator, so attaching a second one takes it away from the first: finish one
// text before starting another.
class ClusterCursor
{
public:
    explicit ClusterCursor(QStringView text) : m_text(text) {}
    // A cursor that was never asked has no open UText; closing one in its initial state does
    // nothing.
    ~ClusterCursor() { utext_close(&m_utext); }
    ClusterCursor(const ClusterCursor &) = delete;
    ClusterCursor &operator=(const ClusterCursor &) = delete;

    // The end of the cluster that starts at `start`; at least start + 1.
    qsizetype following(qsizetype start)
    {
        icu::BreakIterator *iterator = attach();
        if (!iterator)
            return start + 1;
        const int32_t end = iterator->following(int32_t(start));
        // Moving on by at least one unit guarantees that the loop in characters() ends, even when
        // ICU reports no further boundary.
        return end == icu::BreakIterator::DONE || end <= start ? start + 1 : end;
    }

private:
    icu::BreakIterator *attach()
    {
        if (m_attached)
            return m_iterator;
        // Set before anything can fail, so a failed attempt is not repeated for this text.
        m_attached = true;
        m_iterator = clusterIterator();
        UErrorCode status = U_ZERO_ERROR;
        // ICU keeps the pointer rather than a copy, so the text must stay alive as long as the
        // cursor.
        utext_openUChars(&m_utext, reinterpret_cast<const UChar *>(m_text.utf16()),
                         int64_t(m_text.size()), &status);
        if (m_iterator && U_SUCCESS(status))
            m_iterator->setText(&m_utext, status);
        if (U_FAILURE(status))
            m_iterator = nullptr;
        return m_iterator;
    }

    QStringView m_text;
    UText m_utext = UTEXT_INITIALIZER;
    icu::BreakIterator *m_iterator = nullptr;
    bool m_attached = false;
};

using CaseMapper = int32_t (*)(UChar *, int32_t, const UChar *, int32_t, const char *, UErrorCode *);

// Maps with the root locale, so Turkish or Lithuanian rules never apply.
QString mapCase(QStringView text, CaseMapper mapper)
{
    // Mapping can lengthen a text, as "ß" becomes "SS"; the spare units often avoid a second
    // attempt.
    QString out(text.size() + 8, Qt::Uninitialized);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = mapper(reinterpret_cast<UChar *>(out.data()), int32_t(out.size()),
                                      reinterpret_cast<const UChar *>(text.utf16()),
                                      int32_t(text.size()), "", &status);
        // On overflow ICU still reports the full length needed. Twenty "ß" get a buffer of 28
        // units but need 40, so the second attempt runs with exactly 40.
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(length);
            continue;
        }
        // A result that fills the buffer exactly gives only a warning about the missing
        // terminator, which does not count as failure. Real failures return the text unchanged.
        if (U_FAILURE(status))
            return text.toString();
        out.resize(length);
        return out;
    }
    return text.toString();
}

bool allAscii(QStringView text)
{
    for (QChar c : text)
        if (!isAscii(c.unicode()))
            return false;
    return true;
}

bool isHorizontalScalar(char32_t scalar)
{
    return scalar == U'\t' || u_charType(UChar32(scalar)) == U_SPACE_SEPARATOR;
}

// Drops whole characters matching `strip` from both ends of the list; a
// character is never cut, so a combining mark on a space keeps its space.
template<typename Predicate>
void trimWhere(QList<QStringView> &chars, Predicate strip)
{
    qsizetype first = 0;
    while (first < chars.size() && strip(chars[first]))
        ++first;
    // Removes the leading matches in one step, so the remaining elements need not shift once per
    // character.
    chars.remove(0, first);
    while (!chars.isEmpty() && strip(chars.back()))
        chars.removeLast();
}

template<typename Predicate>
QStringView trimmedWhere(QStringView text, Predicate strip)
{
    QList<QStringView> chars = characters(text);
    trimWhere(chars, strip);
    // With nothing left there is no front or back to measure from; the result is an empty view
    // into the same text.
    if (chars.isEmpty())
        return text.first(0);
    // The remaining characters still point into `text`, so pointer differences give their offsets:
    // "  ab " has start 2 and end 4, giving a slice of length 2.
    const qsizetype start = chars.front().data() - text.data();
    const qsizetype end = chars.back().data() + chars.back().size() - text.data();
    return text.sliced(start, end - start);
}

} // namespace

QList<QStringView> characters(QStringView text)
{
    QList<QStringView> out;
    // Each character takes at least one UTF-16 unit, so the list never outgrows this.
    out.reserve(text.size());
    ClusterCursor cursor(text);
    qsizetype i = 0;
    while (i < text.size()) {
        // For "e", U+0301, "x" the cursor gives 2 as the first end, and the "x" then takes the
        // ASCII path.
        const qsizetype end = asciiBoundaryAfter(text, i) ? i + 1 : cursor.following(i);
        out.append(text.sliced(i, end - i));
        i = end;
    }
    return out;
}

char32_t firstScalar(QStringView character)
{
    if (character.isEmpty())
        return U'\uFFFD';
    const QChar first = character.front();
    if (first.isHighSurrogate() && character.size() > 1 && character[1].isLowSurrogate())
        return QChar::surrogateToUcs4(first, character[1]);
    // A surrogate without its partner is returned as its own value.
    return first.unicode();
}

bool isLetter(QStringView character)
{
    const char32_t c = firstScalar(character);
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    return u_hasBinaryProperty(UChar32(c), UCHAR_ALPHABETIC);
}

bool isNumber(QStringView character)
{
    const char32_t c = firstScalar(character);
    if (c < 0x80)
        return c >= U'0' && c <= U'9';
    return u_getIntPropertyValue(UChar32(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isWordCharacter(QStringView character)
{
    return isLetter(character) || isNumber(character);
}

bool isWhitespace(QStringView character)
{
    return u_isUWhiteSpace(UChar32(firstScalar(character)));
}

bool isHorizontalWhitespace(QStringView character)
{
    // Without this test the loop below would find nothing to object to and accept an empty
    // character.
    if (character.isEmpty())
        return false;
    for (char32_t scalar : character.toUcs4())
        if (!isHorizontalScalar(scalar))
            return false;
    return true;
}

QString lowercased(QStringView text)
{
    // For pure ASCII, Qt's mapping gives the same result as the root locale and saves the ICU
    // call.
    return allAscii(text) ? text.toString().toLower() : mapCase(text, u_strToLower);
}

QString uppercased(QStringView text)
{
    return allAscii(text) ? text.toString().toUpper() : mapCase(text, u_strToUpper);
}

bool equalLowercased(QStringView a, QStringView b)
{
    return lowercased(a) == lowercased(b);
}

QStringView trimmedHorizontal(QStringView text)
{
    return trimmedWhere(text, isHorizontalWhitespace);
}

QStringView trimmedWhitespace(QStringView text)
{
    // Checks every scalar, unlike isWhitespace(), so a space carrying a combining mark is kept.
    return trimmedWhere(text, [](QStringView c) {
        for (char32_t scalar : c.toUcs4())
            if (!u_isUWhiteSpace(UChar32(scalar)))
                return false;
        return true;
    });
}

QList<Piece> pieces(QStringView text, bool (*inRun)(QStringView))
{
    QList<Piece> out;
    for (QStringView c : characters(text)) {
        const bool matches = inRun(c);
        // Neighbouring characters are adjacent in memory, so a run grows by lengthening its view.
        // With isWordCharacter, "ab, c" yields the run "ab", then "," and " ", then the run "c".
        if (matches && !out.isEmpty() && out.back().isRun)
            out.back().text = QStringView(out.back().text.data(), out.back().text.size() + c.size());
        else
            out.append({c, matches});
    }
    return out;
}

void trimHorizontal(QList<QStringView> &characters)
{
    trimWhere(characters, isHorizontalWhitespace);
}

QString joined(const QList<QStringView> &characters)
{
    TextBuilder out(characters.size() + 8);
    for (QStringView c : characters)
        out.append(c);
    return out.take();
}

} // namespace TextRules
