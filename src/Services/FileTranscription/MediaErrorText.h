// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// What a failed decode tells the user: one plain sentence for what went
/// wrong (the file is damaged, ends early, or its format isn't supported).
/// The media libraries' own diagnostics go to the log only.
namespace MediaErrorText {

/// The sentence for an error code of the media libraries; the libraries'
/// own text for the code is logged with `context`.
QString forCode(int code, const QString &context, const QString &libraryText);

/// The sentence for what the media converter wrote to its error output,
/// which is logged (its last part, when long).
QString forConverterOutput(const QString &output);

/// The last `limit` characters of `text`, one fewer where the cut would
/// fall inside a UTF-16 surrogate pair.
QString tail(const QString &text, qsizetype limit);

} // namespace MediaErrorText
