// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// The entries of one Qt Linguist translation source (.ts), as the tests of
/// the translations read them.
struct TsFile {
    struct Message {
        QString context;
        QString source;
        QString comment;
        bool numerus = false;
        /// The translation's type attribute: empty when finished, else
        /// "unfinished", "vanished" or "obsolete".
        QString type;
        /// The translation, or one text per plural form.
        QStringList translations;

        /// "context | source", for failure messages.
        QString describe() const { return context + u" | " + source; }
        /// Whether it has a finished, non-empty text for every form.
        bool isFinished() const;
    };

    QString path;
    QString language;
    QList<Message> messages;
    /// Empty when the file was read; else why it was not.
    QString error;

    static TsFile read(const QString &path);
};
