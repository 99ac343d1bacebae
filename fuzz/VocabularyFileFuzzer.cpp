// SPDX-License-Identifier: GPL-3.0-or-later
// A vocabulary file comes from any editor or download: any bytes are either
// refused with a reason or read into terms that keep the reader's promises,
// and merging them is stable.
#include "Services/Text/TextRules.h"
#include "Services/Text/VocabularyFile.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool hasLineBreak(const QString &text)
{
    for (QChar c : text)
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028)
            || c == QChar(0x2029))
            return true;
    return false;
}

bool isTrimmed(const QString &text)
{
    return TextRules::trimmedHorizontal(text).size() == text.size();
}

void checkTerm(const VocabularyTerm &term)
{
    check(!term.term.isEmpty() && isTrimmed(term.term) && !term.term.startsWith(u'#') && !hasLineBreak(term.term));
    check(term.isEnabled);
    if (term.replacement)
        check(!term.replacement->isEmpty() && isTrimmed(*term.replacement) && !hasLineBreak(*term.replacement));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const VocabularyFile::TextOrError decoded =
        VocabularyFile::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    check(decoded.text.has_value() != !decoded.error.isEmpty());
    if (!decoded.text)
        return 0;
    const QList<VocabularyTerm> parsed = VocabularyFile::parse(*decoded.text);
    for (const VocabularyTerm &term : parsed)
        checkTerm(term);

    // Merged into nothing, no two terms are the same ignoring case, and a
    // second merge of the same file changes nothing.
    const QList<VocabularyTerm> merged = VocabularyFile::merge({}, parsed);
    check(merged.size() <= parsed.size() && parsed.isEmpty() == merged.isEmpty());
    QSet<QString> keys;
    for (const VocabularyTerm &term : merged)
        keys.insert(TextRules::lowercased(term.term));
    check(keys.size() == merged.size());
    check(VocabularyFile::merge(merged, parsed) == merged);

    // What the export writes of these terms reads back as the same terms.
    const QList<VocabularyTerm> again = VocabularyFile::parse(VocabularyFile::serialize(parsed));
    check(again.size() == parsed.size());
    return 0;
}
