// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/ModelDownloadState.h"
#include "Core/Models/ModelKind.h"
#include "Features/Main/ModelDownloadStatus.h"
#include "Features/Onboarding/OnboardingStepModel.h"
#include "Features/Settings/SpeechModelFacts.h"

#include <QString>
#include <QtQmlIntegration>

/// The model step: the primary model the language step chose, its size and
/// its state on disk, and the one action that fetches it. The download runs
/// on the coordinator: leaving the page or finishing the flow does not stop
/// it, and a second press while it runs joins it instead of starting
/// another. The English model installs from the system's package without
/// network when that is there.
class DownloadStepModel : public OnboardingStepModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The primary model's name, symbol and "About 620 MB · …" line (the
    /// size measured on disk when the system's English model is installed,
    /// as the Language & Model page gives it).
    Q_PROPERTY(QString modelName READ modelName NOTIFY changed)
    Q_PROPERTY(QString modelSymbol READ modelSymbol NOTIFY changed)
    Q_PROPERTY(QString detailLine READ detailLine NOTIFY changed)
    /// The state's raw name: "notDownloaded", "downloading", "compiling",
    /// "ready" or "failed".
    Q_PROPERTY(QString state READ stateName NOTIFY changed)
    /// The status chip: text, symbol (may be empty), colour role ("accent",
    /// "success", "danger", "inkSecondary") and whether it is filled.
    Q_PROPERTY(QString chipText READ chipText NOTIFY changed)
    Q_PROPERTY(QString chipSymbol READ chipSymbol NOTIFY changed)
    Q_PROPERTY(QString chipTint READ chipTint NOTIFY changed)
    Q_PROPERTY(bool chipFilled READ chipFilled NOTIFY changed)
    /// While downloading: the fraction done (0 to 1), the whole percentage
    /// ("42%") and the progress for a screen reader.
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString progressAccessibleName READ progressAccessibleName NOTIFY changed)
    /// The manager's message of a failed download.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY changed)

public:
    /// With the facts of this computer.
    explicit DownloadStepModel(QObject *parent = nullptr);
    explicit DownloadStepModel(SpeechModelFacts facts, QObject *parent = nullptr);

    ModelKind kind() const;
    /// The coordinator's state of the primary model; not downloaded when none is known.
    ModelDownloadState state() const;
    QString stateName() const { return m_files.stateName(); }
    QString modelName() const { return displayName(kind()); }
    QString modelSymbol() const;
    QString detailLine() const;
    QString chipText() const;
    QString chipSymbol() const;
    QString chipTint() const;
    bool chipFilled() const { return state().kind == ModelDownloadState::Kind::ready; }
    double fraction() const { return m_files.fraction(); }
    /// The fraction as a whole percentage, truncated: 0.999 is 99.
    int percent() const { return m_files.percent(); }
    QString percentText() const;
    QString progressAccessibleName() const;
    QString failureMessage() const { return m_files.failureMessage(); }

    /// The page came into view: re-reads both models' states from disk.
    Q_INVOKABLE void appear();
    /// "Download Model" and "Try Again": fetches the primary model as it is
    /// when the task runs, or joins its running download.
    Q_INVOKABLE void download();

protected:
    void watch(AppCoordinator &coordinator) override;

private:
    SpeechModelFacts m_facts;
    /// The primary model's files, as the settings pages show them too.
    ModelDownloadStatus m_files;
};
