// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Features/History/HistoryViewModel.h"
#include "Core/Models/HistoryExportFormat.h"
#include "Core/Models/InsertionOutcome.h"

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>


/// What the History page does beyond browsing: copy, re-insert, export the
/// visible entries, clear the whole history, and open the settings. Failures
/// go to the coordinator's error banner. Main thread.
class HistoryPageActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged REQUIRED)
    Q_PROPERTY(HistoryViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged REQUIRED)

public:
    explicit HistoryPageActions(QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    HistoryViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(HistoryViewModel *viewModel);

    /// Puts `text` on the clipboard as plain text.
    Q_INVOKABLE void copy(const QString &text);
    /// Delivers `text` into the application the user last worked in (see
    /// AppCoordinator::reinsert) and reports what did not paste.
    Q_INVOKABLE void reinsert(const QString &text);
    QCoro::Task<> reinsertNow(QString text);
    /// The banner for a re-insert outcome; none when the text was delivered.
    static std::optional<QString> reinsertBanner(const InsertionOutcome &outcome);

    /// "Quenvo History 2025-03-03.md": the proposed export file name for the
    /// format named "plainText", "markdown" or "json", dated `day` (today
    /// when invalid) in the Gregorian calendar with ASCII digits.
    Q_INVOKABLE QString exportFilename(const QString &format, QDate day = {}) const;
    /// The proposed file of an export: exportFilename() in the user's
    /// documents folder (the home folder when there is none).
    Q_INVOKABLE QUrl proposedExportFile(const QString &format) const;
    /// Reads the export text of the entries visible now, in shown order, for
    /// the file the user is about to choose.
    Q_INVOKABLE void prepareExport(const QString &format);
    /// Writes the prepared text to `file` atomically (an existing file is
    /// replaced whole or not at all); false, with a banner, when the export
    /// could not be made or written. Nothing is written then. A text still
    /// being read is written once read (a failure then shows only the banner).
    Q_INVOKABLE bool finishExport(const QUrl &file);

    /// Deletes every stored dictation and recording, then reloads.
    Q_INVOKABLE void clearAll();
    QCoro::Task<> clearAllNow();

    /// Shows the General settings page in the main window and brings it forward.
    Q_INVOKABLE void openSettings();

Q_SIGNALS:
    void coordinatorChanged();
    void viewModelChanged();

private:
    /// An export between prepareExport() and its writing.
    struct PendingExport
    {
        bool ready = false;
        std::optional<QString> text; ///< none: the format could not hold the entries
        std::optional<QUrl> file;    ///< chosen before the text was ready
    };
    QCoro::Task<> readExport(std::shared_ptr<PendingExport> pending, HistoryExportFormat kind);
    bool writeExport(const QUrl &file, const std::optional<QString> &text);
    void showBanner(const QString &text);

    QPointer<AppCoordinator> m_coordinator;
    QPointer<HistoryViewModel> m_viewModel;
    std::shared_ptr<PendingExport> m_pendingExport;
};
