// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryPageActions.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Logging/Log.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Support/SavedFile.h"
#include "Features/History/HistoryViewModel.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The texts of this file; a class, so that lupdate finds their context.
struct PageTexts {
    Q_DECLARE_TR_FUNCTIONS(HistoryPage)
};

// Wraps a reason, already in readable form, for the export banners of writeExport().
QString exportFailed(const QString &reason)
{
    return PageTexts::tr("Export failed: %1",
              "Error banner shown when exporting history to a file fails; %1 is the system error description")
        .arg(reason);
}

} // namespace

HistoryPageActions::HistoryPageActions(QObject *parent)
    : QObject(parent)
{
}

// The pointer is held in a QPointer, so it reads as null once the coordinator is destroyed; its
// users test it each time.
void HistoryPageActions::setCoordinator(AppCoordinator *coordinator)
{
    if (coordinator == m_coordinator)
        return;
    m_coordinator = coordinator;
    Q_EMIT coordinatorChanged();
}

void HistoryPageActions::setViewModel(HistoryViewModel *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    m_viewModel = viewModel;
    Q_EMIT viewModelChanged();
}

// Without a coordinator there is nowhere to show the text, and it is dropped.
void HistoryPageActions::showBanner(const QString &text)
{
    if (m_coordinator)
        m_coordinator->setErrorBanner(text);
}

void HistoryPageActions::copy(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

std::optional<QString> HistoryPageActions::reinsertBanner(const InsertionOutcome &outcome)
{
    using Kind = InsertionOutcome::Kind;
    // Only `failed` leaves the switch, for the message at the end that carries the outcome's
    // reason.
    switch (outcome.kind) {
    case Kind::insertedAtCursor:
    case Kind::pastedViaClipboard:
        return std::nullopt;
    case Kind::copiedToClipboard:
        return PageTexts::tr("Copied to the clipboard: switch to the app you want and press Ctrl+V to paste it.");
    case Kind::blockedSecureField:
        return PageTexts::tr("Nothing was inserted: the focused field is a password field.");
    case Kind::failed:
        break;
    }
    return PageTexts::tr("Re-insert failed: %1",
              "Error banner shown when re-inserting a saved dictation into the focused app fails; %1 is the failure "
              "reason")
        .arg(outcome.reason);
}

// Returns at once; the delivery runs on as a detached task and reports through the banner.
void HistoryPageActions::reinsert(const QString &text)
{
    Tasks::detach(reinsertNow(text), u"History re-insert"_s);
}

// `text` is taken by value so that the coroutine owns it while it is suspended; a reference could
// outlive the caller's string.
QCoro::Task<> HistoryPageActions::reinsertNow(QString text)
{
    // A local copy of the guarded pointer: after the wait nothing here touches `this`, so the
    // banner still appears when these actions are destroyed during the delivery.
    QPointer<AppCoordinator> coordinator = m_coordinator;
    if (!coordinator)
        co_return;
    auto delivery = coordinator->reinsert(text);
    const InsertionOutcome outcome = co_await delivery;
    // The coordinator is tested again because it may have gone while the delivery was awaited.
    if (const auto banner = reinsertBanner(outcome); banner && coordinator)
        coordinator->setErrorBanner(*banner);
}

QString HistoryPageActions::exportFilename(const QString &format, QDate day) const
{
    // A format name that is not known falls back to plain text, as in prepareExport(), so the
    // extension matches the text written.
    const HistoryExportFormat kind = fromRaw<HistoryExportFormat>(format).value_or(HistoryExportFormat::plainText);
    // QDate::toString with a fixed pattern is Gregorian and ASCII in every locale.
    const QDate date = day.isValid() ? day : QDate::currentDate();
    // Both values go into one arg() call, which fills the two places in a single pass and never
    // looks for markers inside a value already inserted.
    return PageTexts::tr("Quenvo History %1.%2",
              "Default filename for exported history; %1 is the date (yyyy-MM-dd), %2 is the file extension")
        .arg(date.toString(u"yyyy-MM-dd"_s), fileExtension(kind));
}

QUrl HistoryPageActions::proposedExportFile(const QString &format) const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QUrl::fromLocalFile(QDir(folder).filePath(exportFilename(format)));
}

// Comes before finishExport(): it starts the reading while the user is still choosing a file.
void HistoryPageActions::prepareExport(const QString &format)
{
    // Dropped before the checks, so that when they return early finishExport() can't write the
    // text of an earlier export.
    m_pendingExport.reset();
    if (!m_viewModel || !m_viewModel->store())
        return;
    const HistoryExportFormat kind = fromRaw<HistoryExportFormat>(format).value_or(HistoryExportFormat::plainText);
    // Shared with the coroutine, which keeps its own hold on it when finishExport() or a newer
    // prepareExport() lets go of this member.
    m_pendingExport = std::make_shared<PendingExport>();
    Tasks::detach(readExport(m_pendingExport, kind), u"History export"_s);
}

// Runs up to its first wait inside prepareExport(), whose checks on the model and its store
// therefore still hold when they are used here.
QCoro::Task<> HistoryPageActions::readExport(std::shared_ptr<PendingExport> pending, HistoryExportFormat kind)
{
    QPointer self(this);
    QPointer<HistoryViewModel> model = m_viewModel;
    // Held by the coroutine, so that the store outlives the wait even if the view model does not.
    const std::shared_ptr<HistoryStoreProtocol> store = model->store();
    auto reading = model->visibleEntries();
    const QList<HistoryEntry> entries = co_await reading;
    QString text = store->exportEntries(entries, kind);
    // An empty JSON text is the store's way of saying the export failed.
    if (kind != HistoryExportFormat::json || !text.isEmpty())
        pending->text = std::move(text);
    pending->ready = true;
    // A file is set only when finishExport() came first; then the write falls to this side. Its
    // result has no caller to go to, so a failure shows in the banner alone.
    if (self && pending->file)
        writeExport(*pending->file, pending->text);
}

bool HistoryPageActions::finishExport(const QUrl &file)
{
    // Taken out of the member, so one prepared text serves one call. A second call without a new
    // prepareExport() finds none and reports a failure.
    const std::shared_ptr<PendingExport> pending = std::exchange(m_pendingExport, nullptr);
    // The file is left in the object that readExport() also holds. The true returned here means
    // that the choice was accepted, not that the file is written.
    if (pending && !pending->ready) {
        pending->file = file; // written as soon as the entries are read
        return true;
    }
    return writeExport(file, pending ? pending->text : std::nullopt);
}

bool HistoryPageActions::writeExport(const QUrl &file, const std::optional<QString> &text)
{
    // No text differs from an empty one: an empty plain text or Markdown export is still written.
    if (!text) {
        showBanner(exportFailed(PageTexts::tr("the dictations could not be converted to this format.")));
        return false;
    }
    // SavedFile::write() returns a value only on failure, and that value is the reason.
    if (const std::optional<QString> failed = SavedFile::write(file, text->toUtf8())) {
        showBanner(exportFailed(*failed));
        return false;
    }
    return true;
}

void HistoryPageActions::clearAll()
{
    Tasks::detach(clearAllNow(), u"History clear all"_s);
}

QCoro::Task<> HistoryPageActions::clearAllNow()
{
    // Guarded, since the page may drop the view model during either wait.
    QPointer<HistoryViewModel> model = m_viewModel;
    if (!model || !model->store())
        co_return;
    // Shared ownership keeps the store alive until the clearing has ended.
    const auto store = model->store();
    auto clearing = store->clearAll();
    co_await clearing;
    if (!model)
        co_return;
    // The selected entry is gone by now, so the selection is dropped before the reload rather than
    // left on a deleted entry while it runs.
    model->setSelection(std::nullopt);
    auto reload = model->load();
    co_await reload;
}

void HistoryPageActions::openSettings()
{
    if (!m_coordinator)
        return;
    // The section is chosen before the window is asked to open.
    m_coordinator->setSelectedSection(AppSection::general);
    m_coordinator->openMain();
}
