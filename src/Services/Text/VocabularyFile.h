// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/VocabularyTerm.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

/// The custom vocabulary as a plain-text file, for the user's own list kept
/// in any editor: one term a line, "spoken = written" for a replacement, and
/// lines starting with "#" as comments.
///
/// Writing is exact: a comment header, then each term (with " = " and its
/// replacement when it has one) on its own line, every line ended by a line
/// feed, UTF-8 without a byte-order mark, the file replaced whole or not at
/// all. Reading is forgiving: any line break, surrounding spaces and tabs,
/// and five separators ("=", "->" and a tab, with or without spaces).
class VocabularyFile
{
    Q_DECLARE_TR_FUNCTIONS(VocabularyFile)

public:
    VocabularyFile() = delete;

    /// The first line of a written file (a comment to the reader).
    static const QString header;
    /// Files larger than this are refused unread: a vocabulary is a list of
    /// words, and every term is checked on every dictation.
    static constexpr qint64 maxFileSize = 1024 * 1024;

    /// Either a text or why there is none.
    struct TextOrError
    {
        std::optional<QString> text;
        /// The reason, for "Couldn’t read that file: …"; empty with a text.
        QString error;
    };

    /// The file text of `terms`, switched-off ones included.
    static QString serialize(const QList<VocabularyTerm> &terms);

    /// The terms of every usable line of `text`, in order, duplicates kept;
    /// each has a new id and is switched on.
    static QList<VocabularyTerm> parse(QStringView text);
    /// The term of one line; none for a blank or comment line.
    static std::optional<VocabularyTerm> parseLine(QStringView line);

    /// `existing` with the `parsed` terms merged in: a term whose lower-case
    /// form matches no term so far is appended; a match without a replacement
    /// takes the parsed one's. Nothing is removed, renamed, re-identified,
    /// switched or overwritten.
    static QList<VocabularyTerm> merge(QList<VocabularyTerm> existing, const QList<VocabularyTerm> &parsed);

    /// The UTF-8 text of `bytes`, without a leading byte-order mark; an
    /// error for bytes that are not UTF-8 or more than maxFileSize.
    static TextOrError decode(const QByteArray &bytes);
    /// The decoded text of the file at `path`.
    static TextOrError readText(const QString &path);
    /// Writes the file of `terms` to `path` atomically; the system's reason
    /// when it could not, else none.
    static std::optional<QString> write(const QString &path, const QList<VocabularyTerm> &terms);
};
