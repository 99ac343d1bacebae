// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/FileTranscription/FileTranscriptionWorkspaceModel.h"

#include "Core/Models/LanguageOption.h"
#include "Core/Models/ModelKind.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Presents one transcription queue to the page. Getters compute their answers from the queue model
// on each call, and its signals are folded into a few page signals that tell bindings when to read
// again. Option setters pass through a lock check before they reach the queue. Clearing or
// removing an edited transcript is parked in a pending action until confirm() runs it or
// dismissConfirmation() drops it. Both the queue and the settings are held through guarded
// pointers, so the methods test for null first.
FileTranscriptionWorkspaceModel::FileTranscriptionWorkspaceModel(QObject *parent)
    : QObject(parent)
{
}

// Swaps the queue. The old one is disconnected first so that its signals no longer reach this
// page, and all four signals go out at the end because every value derived from the queue may
// differ. Null is allowed: the getters then fall back to zero, false or empty.
void FileTranscriptionWorkspaceModel::setFileModel(FileTranscriptionModel *model)
{
    if (m_fileModel == model)
        return;
    if (m_fileModel)
        disconnect(m_fileModel, nullptr, this, nullptr);
    m_fileModel = model;
    if (m_fileModel) {
        // Three queue signals feed one page signal, since a change of model also affects whether
        // the language picker is enabled.
        for (auto option : {&FileTranscriptionModel::modelChanged, &FileTranscriptionModel::languageChanged,
                            &FileTranscriptionModel::diarizeChanged})
            connect(m_fileModel, option, this, &FileTranscriptionWorkspaceModel::optionsChanged);
        connect(m_fileModel, &FileTranscriptionModel::isProcessingChanged, this,
                &FileTranscriptionWorkspaceModel::processingChanged);
        // Runs on each append, removal or clearing and walks the whole list, so the same job comes
        // by many times. Qt::UniqueConnection keeps that from stacking connections, which would
        // emit jobsChanged several times per state change. It needs a member function as the
        // target; a lambda there would not be recognised as a duplicate.
        connect(m_fileModel, &FileTranscriptionModel::jobsChanged, this, [this] {
            // A job's state decides whether "Clear finished" shows.
            for (const auto &job : m_fileModel->jobs())
                connect(job.get(), &FileTranscriptionJob::stateChanged, this,
                        &FileTranscriptionWorkspaceModel::jobsChanged, Qt::UniqueConnection);
            Q_EMIT jobsChanged();
        });
    }
    Q_EMIT fileModelChanged();
    Q_EMIT optionsChanged();
    Q_EMIT processingChanged();
    Q_EMIT jobsChanged();
}

void FileTranscriptionWorkspaceModel::setSettings(SettingsStore *settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    Q_EMIT settingsChanged();
}

int FileTranscriptionWorkspaceModel::modelIndex() const
{
    return m_fileModel && m_fileModel->isMultilingual() ? 1 : 0;
}

// Index 1 means multilingual and any other index English. Nothing happens while the queue works.
void FileTranscriptionWorkspaceModel::setModelIndex(int index)
{
    if (m_fileModel && !optionsLocked())
        m_fileModel->setMultilingual(index == 1);
}

QStringList FileTranscriptionWorkspaceModel::modelNames() const
{
    return {tr("English"), tr("Multilingual")};
}

QVariantList FileTranscriptionWorkspaceModel::unavailableModels() const
{
    if (!m_fileModel || m_fileModel->canUse(ModelKind::multilingual))
        return {};
    // The 1 is the multilingual position in modelNames() and modelIndex(); the three must stay in
    // step.
    return {1};
}

QString FileTranscriptionWorkspaceModel::modelHelp() const
{
    if (unavailableModels().isEmpty())
        return {};
    //: Under the file-transcription model choice while no multilingual model can be downloaded.
    return tr("Multilingual: not available yet. No multilingual model for this recogniser is published on the "
              "model hub.");
}

// Keeps the order of LanguageOption::all(), because languageIndex() and setLanguageIndex() use
// positions in that same list.
QStringList FileTranscriptionWorkspaceModel::languageNames() const
{
    QStringList names;
    for (const LanguageOption &option : LanguageOption::all())
        names << option.displayName;
    return names;
}

int FileTranscriptionWorkspaceModel::languageIndex() const
{
    if (!m_fileModel)
        return 0;
    const auto &all = LanguageOption::all();
    const auto at = std::find_if(all.begin(), all.end(),
                                 [&](const LanguageOption &o) { return o.code == m_fileModel->language(); });
    // A code that is not in the list shows as the first entry. A match at the fourth entry gives
    // 3.
    return at == all.end() ? 0 : int(at - all.begin());
}

void FileTranscriptionWorkspaceModel::setLanguageIndex(int index)
{
    const auto &all = LanguageOption::all();
    // The range check comes before all[index], so a picker's -1 for "no choice" is ignored.
    if (m_fileModel && languageEnabled() && !optionsLocked() && index >= 0 && index < all.size())
        m_fileModel->setLanguage(all[index].code);
}

bool FileTranscriptionWorkspaceModel::languageEnabled() const
{
    return m_fileModel && m_fileModel->isMultilingual();
}

bool FileTranscriptionWorkspaceModel::diarize() const
{
    return m_fileModel && m_fileModel->diarize();
}

void FileTranscriptionWorkspaceModel::setDiarize(bool on)
{
    if (m_fileModel && !optionsLocked())
        m_fileModel->setDiarize(on);
}

bool FileTranscriptionWorkspaceModel::optionsLocked() const
{
    return m_fileModel && m_fileModel->isProcessing();
}

QString FileTranscriptionWorkspaceModel::optionsHelp() const
{
    return optionsLocked() ? tr("Options are locked while files are transcribing.") : QString();
}

bool FileTranscriptionWorkspaceModel::hasJobs() const
{
    return m_fileModel && !m_fileModel->jobs().isEmpty();
}

QString FileTranscriptionWorkspaceModel::jobCountText() const
{
    return hasJobs() ? QLocale().toString(m_fileModel->jobs().size()) : QString();
}

QString FileTranscriptionWorkspaceModel::jobCountAccessible() const
{
    // The count is passed as tr()'s number argument, so translations can choose the right plural
    // form for %n.
    return hasJobs() ? tr("%n files in queue", nullptr, int(m_fileModel->jobs().size())) : QString();
}

bool FileTranscriptionWorkspaceModel::showsClearFinished() const
{
    return m_fileModel
        && std::any_of(m_fileModel->jobs().begin(), m_fileModel->jobs().end(),
                       [](const auto &job) { return job->state().isFinished(); });
}

QStringList FileTranscriptionWorkspaceModel::nameFilters() const
{
    // Qt's file dialogs expect the patterns in parentheses, separated by spaces, hence the join.
    return {tr("Audio and video files (%1)").arg(FileTranscriptionModel::nameFilters().join(u' ')),
            tr("All files (*)")};
}

// The seeded flag lives on the queue, not here, so another page over the same queue does not
// overwrite the user's choices. Without settings the flag stays unset, and a later showing can
// still copy them. Pre-warming comes last so that it sees the model and language just copied.
void FileTranscriptionWorkspaceModel::pageShown()
{
    if (!m_fileModel)
        return;
    if (!m_fileModel->didSeedDefaults() && m_settings) {
        m_fileModel->setDidSeedDefaults(true);
        m_fileModel->setModel(m_settings->primaryModel());
        m_fileModel->setLanguage(m_settings->multilingualLanguage());
    }
    m_fileModel->prewarmIfPossible();
}

// One local file is enough: a drop of a web link and a file is accepted, and addFiles() then
// passes on just the file. Extensions are not checked here.
bool FileTranscriptionWorkspaceModel::acceptsDrop(const QList<QUrl> &urls) const
{
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); });
}

void FileTranscriptionWorkspaceModel::addFiles(const QList<QUrl> &urls)
{
    QList<QUrl> files;
    std::copy_if(urls.begin(), urls.end(), std::back_inserter(files), [](const QUrl &url) { return url.isLocalFile(); });
    if (m_fileModel && !files.isEmpty())
        m_fileModel->enqueue(files);
}

void FileTranscriptionWorkspaceModel::clearFinished()
{
    if (!m_fileModel)
        return;
    if (!m_fileModel->clearFinishedDropsEdits()) {
        m_fileModel->clearFinished();
        return;
    }
    // Captures a guarded pointer by value, so a confirmation that arrives after the queue is
    // destroyed does nothing. It also stays with the queue the question was about if the page is
    // given another one meanwhile.
    m_pending = [model = m_fileModel] {
        if (model)
            model->clearFinished();
    };
    Q_EMIT confirmationRequested(tr("Clear finished files?"),
                                 tr("A transcript you edited will be lost. Copy or export it first to keep it."),
                                 tr("Clear"));
}

// An unedited job goes at once; an edited one waits for confirm(). The cast selects the queue's
// overload for a QObject rather than the one for a shared pointer.
void FileTranscriptionWorkspaceModel::remove(FileTranscriptionJob *job)
{
    if (!m_fileModel || !job)
        return;
    if (!job->isEdited()) {
        m_fileModel->remove(static_cast<QObject *>(job));
        return;
    }
    // The job is guarded as well, since it may be destroyed while the question is open.
    m_pending = [model = m_fileModel, job = QPointer(job)] {
        if (model && job)
            model->remove(static_cast<QObject *>(job.data()));
    };
    Q_EMIT confirmationRequested(
        tr("Remove %1?", "Asked before removing a file whose transcript was edited; %1 is the file name")
            .arg(job->fileName()),
        tr("Your edits to its transcript will be lost. Copy or export it first to keep them."), tr("Remove"));
}

void FileTranscriptionWorkspaceModel::retry(FileTranscriptionJob *job)
{
    if (m_fileModel && job)
        m_fileModel->retry(static_cast<QObject *>(job));
}

void FileTranscriptionWorkspaceModel::select(FileTranscriptionJob *job)
{
    if (m_fileModel)
        m_fileModel->selectJob(job);
}

// Empties m_pending before running the action, so a second confirm() does nothing and a question
// raised by the action itself would not be wiped afterwards.
void FileTranscriptionWorkspaceModel::confirm()
{
    if (auto pending = std::exchange(m_pending, nullptr))
        pending();
}

void FileTranscriptionWorkspaceModel::dismissConfirmation()
{
    m_pending = nullptr;
}

QString FileTranscriptionWorkspaceModel::dropTitle(bool targeted) const
{
    return targeted ? tr("Drop to transcribe") : tr("Drop audio or video");
}

QString FileTranscriptionWorkspaceModel::dropSymbol(bool targeted) const
{
    return targeted ? u"arrow.down.doc.fill"_s : u"waveform.and.mic"_s;
}
