// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Onboarding/DownloadStepModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Formatting/Fmt.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>

namespace {

using Kind = ModelDownloadState::Kind;

} // namespace

// Hands over to the constructor below with facts probed once at construction; they are kept in
// m_facts and not probed again here.
DownloadStepModel::DownloadStepModel(QObject *parent)
    : DownloadStepModel(SpeechModelFacts::probe(), parent)
{
}

DownloadStepModel::DownloadStepModel(SpeechModelFacts facts, QObject *parent)
    : OnboardingStepModel(parent)
    , m_facts(std::move(facts))
{
}

// Read from the settings on each call instead of being cached, so the name, symbol and size line
// follow a changed choice. Without a coordinator it falls back to the English model.
ModelKind DownloadStepModel::kind() const
{
    return m_coordinator ? m_coordinator->env()->settings->primaryModel() : ModelKind::english;
}

// Comes from m_files, which holds its own kind. watch() keeps that kind equal to kind(); otherwise
// the chip would describe one model while the title names another.
ModelDownloadState DownloadStepModel::state() const
{
    return m_files.modelState();
}

QString DownloadStepModel::modelSymbol() const
{
    return kind() == ModelKind::multilingual ? QStringLiteral("globe") : QStringLiteral("bolt.fill");
}

QString DownloadStepModel::detailLine() const
{
    // Both values go into one arg() call, so a percent sign followed by a digit inside the blurb
    // would not be taken for a placeholder.
    return QCoreApplication::translate("Quenvo", "About %1 MB · %2",
                                       "Model size in megabytes, then the model's trade-offs")
        .arg(Fmt::plain(m_facts.approximateMegabytes(kind(), false)), blurb(kind()));
}

QString DownloadStepModel::chipText() const
{
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added kind. The empty return below serves only values outside the listed ones.
    switch (state().kind) {
    case Kind::notDownloaded:
        return QCoreApplication::translate("Quenvo", "Not downloaded", "Model download state");
    case Kind::downloading:
        return QCoreApplication::translate("Quenvo", "Downloading", "Model download state");
    case Kind::compiling:
        return QCoreApplication::translate("Quenvo", "Preparing", "Model download state");
    case Kind::ready:
        return QCoreApplication::translate("Quenvo", "Ready", "Model download state");
    case Kind::failed:
        return QCoreApplication::translate("Quenvo", "Failed", "Model download state");
    }
    return {};
}

QString DownloadStepModel::chipSymbol() const
{
    switch (state().kind) {
    case Kind::notDownloaded:
        return {};
    case Kind::downloading:
        return QStringLiteral("arrow.down");
    case Kind::compiling:
        return QStringLiteral("gearshape");
    case Kind::ready:
        return QStringLiteral("checkmark.circle.fill");
    case Kind::failed:
        return QStringLiteral("exclamationmark.triangle.fill");
    }
    return {};
}

QString DownloadStepModel::chipTint() const
{
    // Gives a colour role's name, not a colour. Downloading and compiling share one role, so
    // moving between them changes only the chip's text and symbol.
    switch (state().kind) {
    case Kind::notDownloaded:
        return QStringLiteral("inkSecondary");
    case Kind::downloading:
    case Kind::compiling:
        return QStringLiteral("accent");
    case Kind::ready:
        return QStringLiteral("success");
    case Kind::failed:
        return QStringLiteral("danger");
    }
    return {};
}

QString DownloadStepModel::percentText() const
{
    // Only "%1" is a placeholder; the last percent sign has no digit after it and stays. A
    // fraction of 0.999 truncates to 99 and gives "99%".
    return QCoreApplication::translate("Quenvo", "%1%", "Whole download percentage").arg(Fmt::plain(percent()));
}

QString DownloadStepModel::progressAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Downloading model, %1 percent").arg(Fmt::plain(percent()));
}

void DownloadStepModel::appear()
{
    if (m_coordinator)
        Tasks::detach(m_coordinator->refreshDownloadStates(), QStringLiteral("Model state refresh"));
}

void DownloadStepModel::download()
{
    // Does not wait for the task. The kind is evaluated here, at the press, and progress reaches
    // the page through the signals of m_files.
    if (m_coordinator)
        Tasks::detach(m_coordinator->downloadModel(kind()), QStringLiteral("Model download"));
}

void DownloadStepModel::watch(AppCoordinator &coordinator)
{
    // The files shown are always the primary model's.
    m_files.setCoordinator(&coordinator);
    // The kind is set before the relays below are connected, so this first setup does not pass
    // through them.
    m_files.setKind(kind());
    // m_files does not read the settings through kind(), so each change of the primary model has
    // to be pushed into it. Passing this as the context ends the connection when the step is
    // destroyed.
    connect(coordinator.env()->settings.get(), &SettingsStore::primaryModelChanged, this,
            [this] { m_files.setKind(kind()); });
    // These relays also refresh the name, symbol and size line: primaryModelChanged is not tied to
    // changed here, so those properties rely on m_files signalling after setKind().
    connect(&m_files, &ModelDownloadStatus::changed, this, &DownloadStepModel::changed);
    connect(&m_files, &ModelDownloadStatus::inputsChanged, this, &DownloadStepModel::changed);
}
