// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/VocabularyFile.h"

#include "Core/Support/SavedFile.h"
#include "Services/Text/TextRules.h"

#include <QFile>
#include <QStringDecoder>

#include <unordered_map>

using namespace Qt::StringLiterals;
using TextRules::trimmedHorizontal;

const QString VocabularyFile::header =
    u"# Quenvo custom vocabulary \u2014 one term per line. Use \"spoken = written\" for replacements."_s;

namespace {

// Tried in this order; the first that leaves a term before it wins.
const QStringView separators[] = {u" = ", u"=", u" -> ", u"->", u"\t"};

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool hasReplacement(const VocabularyTerm &term)
{
    return term.replacement && !term.replacement->isEmpty();
}

VocabularyTerm newTerm(QStringView term, QStringView replacement)
{
    VocabularyTerm parsed;
    parsed.term = term.toString();
    if (!replacement.isEmpty())
        parsed.replacement = replacement.toString();
    return parsed;
}

} // namespace

QString VocabularyFile::serialize(const QList<VocabularyTerm> &terms)
{
    QStringList lines;
    lines.reserve(terms.size());
    for (const VocabularyTerm &term : terms)
        lines << (hasReplacement(term) ? term.term + u" = "_s + *term.replacement : term.term);
    return header + u'\n' + lines.join(u'\n') + u'\n';
}

QList<VocabularyTerm> VocabularyFile::parse(QStringView text)
{
    QList<VocabularyTerm> terms;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        if (i > start) {
            if (std::optional<VocabularyTerm> term = parseLine(text.mid(start, i - start)))
                terms << std::move(*term);
        }
        start = i + 1;
    }
    return terms;
}

std::optional<VocabularyTerm> VocabularyFile::parseLine(QStringView raw)
{
    const QStringView line = trimmedHorizontal(raw);
    if (line.isEmpty() || line.startsWith(u'#'))
        return std::nullopt;
    for (QStringView separator : separators) {
        const qsizetype at = line.indexOf(separator);
        if (at < 0)
            continue;
        const QStringView term = trimmedHorizontal(line.first(at));
        if (!term.isEmpty())
            return newTerm(term, trimmedHorizontal(line.sliced(at + separator.size())));
    }
    return newTerm(line, {});
}

QList<VocabularyTerm> VocabularyFile::merge(QList<VocabularyTerm> existing, const QList<VocabularyTerm> &parsed)
{
    // The position of the first term of each lower-case form, so that a
    // long file merges in linear time.
    std::unordered_map<QString, qsizetype> firstOf;
    firstOf.reserve(existing.size() + parsed.size());
    for (qsizetype i = 0; i < existing.size(); ++i)
        firstOf.try_emplace(TextRules::lowercased(existing[i].term), i);
    for (const VocabularyTerm &term : parsed) {
        const auto [at, isNew] = firstOf.try_emplace(TextRules::lowercased(term.term), existing.size());
        if (isNew) {
            existing << term;
            continue;
        }
        VocabularyTerm &match = existing[at->second];
        if (!hasReplacement(match) && hasReplacement(term))
            match.replacement = term.replacement;
    }
    return existing;
}

VocabularyFile::TextOrError VocabularyFile::decode(const QByteArray &bytes)
{
    if (bytes.size() > maxFileSize)
        return {std::nullopt, tr("The file is larger than %1 MB.", "%1 is the size limit in megabytes")
                                  .arg(maxFileSize / (1024 * 1024))};
    // Stateless: a sequence cut at the end is an error, not state kept for
    // more bytes. A leading byte-order mark is dropped, not made part of the
    // first term.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {std::nullopt, tr("The file isn’t UTF-8 text.")};
    return {std::move(text), {}};
}

VocabularyFile::TextOrError VocabularyFile::readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString()};
    // One byte past the limit is enough to refuse it, also for a file that
    // grows or reports no size (a pipe).
    const QByteArray bytes = file.read(maxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString()};
    return decode(bytes);
}

std::optional<QString> VocabularyFile::write(const QString &path, const QList<VocabularyTerm> &terms)
{
    return SavedFile::write(QUrl::fromLocalFile(path), serialize(terms).toUtf8());
}
