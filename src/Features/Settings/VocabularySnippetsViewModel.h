// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/StoredRowsModel.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The Vocabulary & Snippets page below its composer: the two lists with
/// their counts, the import and export of the vocabulary as a text file,
/// and the message of the last import or export that failed (shown in the
/// page's alert until dismissed). The lists are read and written through
/// the settings store only. Main thread only.
class VocabularySnippetsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY settingsChanged REQUIRED)
    /// One VocabularyTermRow per term ("row", "termId"); null until `settings` is set.
    Q_PROPERTY(StoredRowsModel *terms READ terms NOTIFY settingsChanged)
    /// One SnippetRow per snippet ("row", "snippetId"); null until `settings` is set.
    Q_PROPERTY(StoredRowsModel *snippets READ snippets NOTIFY settingsChanged)
    Q_PROPERTY(bool vocabularyEmpty READ vocabularyEmpty NOTIFY vocabularyChanged)
    Q_PROPERTY(QString vocabularyCount READ vocabularyCount NOTIFY vocabularyChanged)
    Q_PROPERTY(QString vocabularyCountAccessibleName READ vocabularyCountAccessibleName NOTIFY vocabularyChanged)
    Q_PROPERTY(bool snippetsEmpty READ snippetsEmpty NOTIFY snippetsChanged)
    Q_PROPERTY(QString snippetsCount READ snippetsCount NOTIFY snippetsChanged)
    Q_PROPERTY(QString snippetsCountAccessibleName READ snippetsCountAccessibleName NOTIFY snippetsChanged)
    /// "Export to .txt…" is offered only for a vocabulary with terms.
    Q_PROPERTY(bool canExport READ canExport NOTIFY vocabularyChanged)
    /// The message of the last failed import or export; empty when none shows.
    Q_PROPERTY(QString fileError READ fileError NOTIFY fileErrorChanged)
    /// Where the export's save dialog starts: "Quenvo Vocabulary.txt" in Documents.
    Q_PROPERTY(QUrl proposedExportFile READ proposedExportFile CONSTANT)
    /// Where the import's open dialog starts.
    Q_PROPERTY(QUrl importFolder READ importFolder CONSTANT)

public:
    explicit VocabularySnippetsViewModel(QObject *parent = nullptr);

    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);
    StoredRowsModel *terms() const { return m_terms; }
    StoredRowsModel *snippets() const { return m_snippets; }
    bool vocabularyEmpty() const;
    QString vocabularyCount() const;
    QString vocabularyCountAccessibleName() const;
    bool snippetsEmpty() const;
    QString snippetsCount() const;
    QString snippetsCountAccessibleName() const;
    bool canExport() const { return !vocabularyEmpty(); }
    QString fileError() const { return m_fileError; }
    static QUrl proposedExportFile();
    static QUrl importFolder();

    /// Reads the chosen file and merges its terms into the vocabulary with
    /// one assignment; a file that cannot be read or holds no terms changes
    /// nothing and sets `fileError`.
    Q_INVOKABLE void importFrom(const QUrl &file);
    /// Writes the vocabulary to the chosen file (".txt" added to a name
    /// without a suffix), replacing it whole; a failure sets `fileError`.
    Q_INVOKABLE void exportTo(const QUrl &file);
    /// The alert's "OK" and any other dismissal.
    Q_INVOKABLE void dismissFileError();

    /// The local path an export to `file` writes.
    static QString exportPath(const QUrl &file);

Q_SIGNALS:
    void settingsChanged();
    void vocabularyChanged();
    void snippetsChanged();
    void fileErrorChanged();

private:
    void setFileError(const QString &message);
    void followTerms();
    void followSnippets();

    QPointer<SettingsStore> m_settings;
    StoredRowsModel *m_terms = nullptr;
    StoredRowsModel *m_snippets = nullptr;
    QString m_fileError;
};
