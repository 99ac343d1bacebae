// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/FileTranscription/MediaErrorText.h"

#include "Core/Logging/Log.h"

#include <QCoreApplication>
#include <QStringList>

extern "C" {
#include <libavutil/error.h>
}

#include <algorithm>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// Enough of a converter's complaint for the log; its end says why it stopped.
constexpr qsizetype loggedDetail = 2000;

// The texts of this file; a class, so that lupdate finds their context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MediaErrorText)
};

QString damaged() { return Texts::tr("The file is damaged."); }
QString endsEarly() { return Texts::tr("The file ends early: it may not have been copied or downloaded completely."); }
QString unsupported() { return Texts::tr("The file's format or codec isn't supported."); }
QString unreadable() { return Texts::tr("The file couldn't be read."); }
QString noAudio() { return Texts::tr("The file has no audio stream to transcribe."); }

// Looks for any of the words as a plain substring, ignoring case, so a stem such as "truncat" also
// catches "Truncated" and "truncating".
bool mentions(const QString &text, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char *word) { return text.contains(QLatin1StringView(word), Qt::CaseInsensitive); });
}

} // namespace

QString MediaErrorText::forCode(int code, const QString &context, const QString &libraryText)
{
    Log::engine().error(u"Media decoding failed (%1): %2 (%3)"_s.arg(context, libraryText).arg(code));
    switch (code) {
    case AVERROR_INVALIDDATA:
        return damaged();
    // Both a plain end of file and an I/O error while reading are reported to the user as a file
    // that ends early.
    case AVERROR_EOF:
    case AVERROR(EIO):
        return endsEarly();
    case AVERROR_DECODER_NOT_FOUND:
    case AVERROR_DEMUXER_NOT_FOUND:
    case AVERROR_PATCHWELCOME:
    case AVERROR(ENOSYS):
        return unsupported();
    default:
        return unreadable();
    }
}

QString MediaErrorText::forConverterOutput(const QString &output)
{
    // The whole trimmed text is searched below, while only its tail is logged; trimming first
    // keeps trailing line breaks from using up the logged part.
    const QString text = output.trimmed();
    Log::engine().error(u"The media converter failed: "_s + tail(text, loggedDetail));
    // The first matching group wins, so the order of the checks matters: a complaint holding both
    // "matches no streams" and "invalid argument" reports missing audio, not damage.
    if (mentions(text, {"does not contain any stream", "matches no streams"}))
        return noAudio();
    if (mentions(text, {"truncat", "end of file", "partial file", "premature"}))
        return endsEarly();
    if (mentions(text, {"invalid data", "corrupt", "error while decoding", "out of range", "invalid argument"}))
        return damaged();
    // Words as broad as "unknown" and "not found" are tried last, so that they cannot hide a more
    // exact cause found above.
    if (mentions(text, {"not supported", "unsupported", "unknown", "could not find codec", "not found", "patch"}))
        return unsupported();
    // Empty output and complaints with none of the words end up here.
    return unreadable();
}

QString MediaErrorText::tail(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype start = text.size() - limit;
    // With 2005 characters and a limit of 2000 the cut falls at index 5. If a low surrogate stands
    // there, its first half at index 4 is already cut off, so the tail starts at 6 and keeps 1999
    // characters.
    if (text.at(start).isLowSurrogate())
        ++start;
    return text.mid(start);
}
