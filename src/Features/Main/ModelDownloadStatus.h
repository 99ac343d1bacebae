// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Models/ModelDownloadState.h"
#include "Core/Models/ModelKind.h"
#include "Features/Main/CoordinatorCommands.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

/// One speech model's files as the interface shows them: the state the
/// coordinator holds for it (not downloaded until it knows better), the
/// download progress, what may be done with the files now, and the actions.
/// The dictation model of a kind by default, its file-transcription model
/// with `batch`. Every property follows the coordinator as it changes.
///
/// The rules: Download while the files are missing or the last download
/// failed; Delete and Show only when they are complete, and Delete not
/// while the coordinator refuses it (downloading, loading, dictating with
/// it); Repair only for a complete dictation model that is not loading.
/// A second Download of a model that is downloading joins the running one in
/// the coordinator, so pressing twice never fetches twice. Main thread only.
class ModelDownloadStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY inputsChanged REQUIRED)
    Q_PROPERTY(CoordinatorCommands *commands READ commands WRITE setCommands NOTIFY inputsChanged REQUIRED)
    /// The model kind's raw value: "english" or "multilingual".
    Q_PROPERTY(QString kind READ kindName WRITE setKindName NOTIFY inputsChanged REQUIRED)
    /// The file-transcription model of the kind instead of its dictation model.
    Q_PROPERTY(bool batch READ batch WRITE setBatch NOTIFY inputsChanged)

    /// The state's raw value: "notDownloaded", "downloading", "compiling",
    /// "ready" or "failed".
    Q_PROPERTY(QString state READ stateName NOTIFY changed)
    /// The download's fraction within 0…1 (0 unless downloading or not a number).
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    /// The fraction as a whole percentage, truncated (0.999 is 99).
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    /// Why the last download failed, verbatim; empty unless failed.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY changed)
    /// Bytes on disk; 0 when not measured.
    Q_PROPERTY(qint64 diskSize READ diskSize NOTIFY changed)
    /// The engine holds this (dictation) model loaded.
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    /// This is the chosen dictation model and it is being loaded.
    Q_PROPERTY(bool isWarmingUp READ isWarmingUp NOTIFY changed)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY changed)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY changed)
    /// Why Delete is unavailable although the files are complete; empty otherwise.
    Q_PROPERTY(QString deleteRefusal READ deleteRefusal NOTIFY changed)
    Q_PROPERTY(bool canRepair READ canRepair NOTIFY changed)
    /// What came of the last Repair started here: "Repairing…", that it
    /// worked, or why it failed; empty before any.
    Q_PROPERTY(QString repairText READ repairText NOTIFY repairTextChanged)
    Q_PROPERTY(bool canReveal READ canReveal NOTIFY changed)

public:
    explicit ModelDownloadStatus(QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    CoordinatorCommands *commands() const { return m_commands; }
    void setCommands(CoordinatorCommands *commands);
    QString kindName() const { return rawValue(m_kind); }
    /// An unknown raw value is ignored.
    void setKindName(const QString &raw);
    ModelKind kind() const { return m_kind; }
    void setKind(ModelKind kind);
    bool batch() const { return m_batch; }
    void setBatch(bool batch);

    /// The coordinator's state of the model; not downloaded when it has none.
    ModelDownloadState modelState() const;
    QString stateName() const;
    double fraction() const;
    int percent() const;
    QString failureMessage() const;
    qint64 diskSize() const;
    bool isLoaded() const;
    bool isWarmingUp() const;
    bool canDownload() const;
    bool canDelete() const;
    QString deleteRefusal() const;
    bool canRepair() const;
    bool canReveal() const;
    QString repairText() const { return m_repairText; }

    /// The whole percentage of a fraction: clamped to 0…100, truncated,
    /// 0 for a value that is not a number.
    static int wholePercent(double fraction);
    /// A fraction clamped to 0…1; 0 for a value that is not a number.
    static double clampedFraction(double fraction);

    /// Starts (or joins) the download; also "Retry".
    Q_INVOKABLE void download();
    /// Deletes the files.
    Q_INVOKABLE void remove();
    /// Fetches the dictation model's files afresh and says how it went.
    Q_INVOKABLE void repair();
    /// Shows the files in the file manager.
    Q_INVOKABLE void reveal();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void repairTextChanged();

private:
    bool is(ModelDownloadState::Kind kind) const { return modelState().kind == kind; }
    static QCoro::Task<> runRepair(QPointer<ModelDownloadStatus> self, QPointer<AppCoordinator> coordinator,
                                   ModelKind kind);
    void setRepairText(const QString &text);

    QPointer<AppCoordinator> m_coordinator;
    QPointer<CoordinatorCommands> m_commands;
    ModelKind m_kind = ModelKind::english;
    bool m_batch = false;
    bool m_repairing = false;
    QString m_repairText;
};
