// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/VocabularySnippetsViewModel.h"

#include "Features/Settings/SnippetRow.h"
#include "Features/Settings/StoredListEdit.h"
#include "Features/Settings/VocabularyTermRow.h"
#include "Services/Text/VocabularyFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

// Backs a settings page with two row models and a vocabulary import and export, reading counts and
// emptiness from the settings store on demand instead of caching them. setSettings builds the
// models and connects the store's change signals to followTerms and followSnippets, which hand the
// current ids to the models and then announce the change. An import assigns to the store only, so
// rows and counts catch up through the store's signal. Without a store the counts are empty
// strings, and import and export return early.
VocabularySnippetsViewModel::VocabularySnippetsViewModel(QObject *parent)
    : QObject(parent)
{
}

void VocabularySnippetsViewModel::setSettings(SettingsStore *settings)
{
    if (m_settings == settings)
        return;
    // Without this, signals from the old store would still call the follow methods, which read
    // whichever store is current.
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    // The exchange nulls each member before its model is destroyed, so the getters can't hand out
    // a dangling pointer meanwhile.
    delete std::exchange(m_terms, nullptr);
    delete std::exchange(m_snippets, nullptr);
    m_settings = settings;
    if (settings) {
        // The factory captures this store, which ties the model to it; a switch of stores
        // therefore rebuilds both models.
        m_terms = new StoredRowsModel("row", "termId",
                                      [settings](const QUuid &id) { return new VocabularyTermRow(settings, id); }, this);
        m_snippets = new StoredRowsModel(
            "row", "snippetId", [settings](const QUuid &id) { return new SnippetRow(settings, id); }, this);
        // The first fill has to come after m_settings and both models are set, because the follow
        // methods dereference them unchecked.
        followTerms();
        followSnippets();
        connect(settings, &SettingsStore::vocabularyChanged, this, &VocabularySnippetsViewModel::followTerms);
        connect(settings, &SettingsStore::snippetsChanged, this, &VocabularySnippetsViewModel::followSnippets);
    }
    Q_EMIT settingsChanged();
    // With a null store the follow methods never ran, so these two signals are what tells bindings
    // that the counts have emptied.
    Q_EMIT vocabularyChanged();
    Q_EMIT snippetsChanged();
}

bool VocabularySnippetsViewModel::vocabularyEmpty() const
{
    return !m_settings || m_settings->vocabulary().isEmpty();
}

QString VocabularySnippetsViewModel::vocabularyCount() const
{
    return m_settings ? QString::number(m_settings->vocabulary().size()) : QString();
}

QString VocabularySnippetsViewModel::vocabularyCountAccessibleName() const
{
    // The plural form needs a number, so a missing store reads as 0 here while the visible count
    // stays blank.
    return tr("%n terms", "Accessibility label of the count chip", m_settings ? int(m_settings->vocabulary().size()) : 0);
}

bool VocabularySnippetsViewModel::snippetsEmpty() const
{
    return !m_settings || m_settings->snippets().isEmpty();
}

QString VocabularySnippetsViewModel::snippetsCount() const
{
    return m_settings ? QString::number(m_settings->snippets().size()) : QString();
}

QString VocabularySnippetsViewModel::snippetsCountAccessibleName() const
{
    return tr("%n snippets", "Accessibility label of the count chip", m_settings ? int(m_settings->snippets().size()) : 0);
}

QUrl VocabularySnippetsViewModel::proposedExportFile()
{
    return QUrl::fromLocalFile(QDir(importFolder().toLocalFile()).filePath(u"Quenvo Vocabulary.txt"_s));
}

QUrl VocabularySnippetsViewModel::importFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The platform may name a Documents folder that doesn't exist, or none; the home folder then
    // stands in.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QUrl::fromLocalFile(folder);
}

void VocabularySnippetsViewModel::importFrom(const QUrl &file)
{
    if (!m_settings || file.isEmpty())
        return;
    // A non-local URL becomes the same kind of result as a failed read, so one branch below
    // reports both.
    const VocabularyFile::TextOrError read = file.isLocalFile()
        ? VocabularyFile::readText(file.toLocalFile())
        : VocabularyFile::TextOrError{std::nullopt, tr("Not a file on this computer.")};
    if (!read.text) {
        setFileError(tr("Couldn’t read that file: %1", "%1 is the system's description of the error").arg(read.error));
        return;
    }
    const QList<VocabularyTerm> parsed = VocabularyFile::parse(*read.text);
    if (parsed.isEmpty()) {
        setFileError(tr("That file didn’t contain any usable terms."));
        return;
    }
    m_settings->setVocabulary(VocabularyFile::merge(m_settings->vocabulary(), parsed));
}

void VocabularySnippetsViewModel::exportTo(const QUrl &file)
{
    if (!m_settings || file.isEmpty())
        return;
    // Here a value means failure and an empty optional means success.
    const std::optional<QString> error = file.isLocalFile()
        ? VocabularyFile::write(exportPath(file), m_settings->vocabulary())
        : std::optional(tr("Not a file on this computer."));
    if (error)
        setFileError(tr("Couldn’t save that file: %1", "%1 is the system's description of the error").arg(*error));
}

void VocabularySnippetsViewModel::dismissFileError()
{
    setFileError({});
}

QString VocabularySnippetsViewModel::exportPath(const QUrl &file)
{
    const QString path = file.toLocalFile();
    // "terms" becomes "terms.txt", while "terms.csv" stays as it is. A path ending in a slash has
    // no file name to extend and is also left alone.
    return QFileInfo(path).suffix().isEmpty() && !path.endsWith(u'/') ? path + u".txt"_s : path;
}

void VocabularySnippetsViewModel::setFileError(const QString &message)
{
    // Repeating the same failure, or dismissing when nothing shows, emits no signal.
    if (m_fileError == message)
        return;
    m_fileError = message;
    Q_EMIT fileErrorChanged();
}

void VocabularySnippetsViewModel::followTerms()
{
    // Only ids go to the model; each row refreshes its own contents from the store's signal.
    m_terms->follow(StoredListEdit::ids(m_settings->vocabulary()));
    Q_EMIT vocabularyChanged();
}

void VocabularySnippetsViewModel::followSnippets()
{
    m_snippets->follow(StoredListEdit::ids(m_settings->snippets()));
    Q_EMIT snippetsChanged();
}
