// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/ModelManagerRowModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/PolishSettingsViewModel.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;
using K = ModelDownloadState::Kind;

namespace {

QString translated(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("Quenvo", text, comment);
}

} // namespace

ModelManagerRowModel::ModelManagerRowModel(QObject *parent)
    : ModelManagerRowModel(SpeechModelFacts::probe(), parent)
{
}

ModelManagerRowModel::ModelManagerRowModel(SpeechModelFacts facts, QObject *parent)
    : QObject(parent)
    , m_facts(std::move(facts))
{
    connect(&m_status, &ModelDownloadStatus::inputsChanged, this, &ModelManagerRowModel::inputsChanged);
    connect(&m_status, &ModelDownloadStatus::changed, this, &ModelManagerRowModel::changed);
}

QString ModelManagerRowModel::role() const
{
    return m_status.batch() ? u"fileTranscription"_s : u"dictation"_s;
}

void ModelManagerRowModel::setRole(const QString &role)
{
    if (role == u"dictation" || role == u"fileTranscription")
        m_status.setBatch(role == u"fileTranscription");
}

QString ModelManagerRowModel::title() const
{
    return displayName(m_status.kind());
}

QString ModelManagerRowModel::symbol() const
{
    if (m_status.batch())
        return u"doc.text.magnifyingglass"_s;
    return m_status.kind() == ModelKind::english ? u"character.bubble"_s : u"globe"_s;
}

QString ModelManagerRowModel::sizeText() const
{
    if (is(K::ready) && m_status.diskSize() > 0)
        return PolishSettingsViewModel::formatDiskSize(m_status.diskSize());
    return translated("≈ %1 MB", "Approximate model download size in megabytes").arg(approximateMegabytes());
}

QString ModelManagerRowModel::sizeTooltip() const
{
    return is(K::ready) ? translated("Actual size on disk.") : translated("Approximate download size.");
}

double ModelManagerRowModel::speedRating() const
{
    return m_status.kind() == ModelKind::english ? 0.9 : 0.65;
}

double ModelManagerRowModel::accuracyRating() const
{
    return m_status.kind() == ModelKind::english ? 0.8 : 0.95;
}

QString ModelManagerRowModel::chipText() const
{
    switch (m_status.modelState().kind) {
    case K::downloading:
        return translated("Downloading %1%", "Model download progress chip; integer percent complete")
            .arg(m_status.percent());
    case K::failed:
        return translated("Failed");
    case K::notDownloaded:
        return translated("Not downloaded");
    case K::compiling:
        return translated("Compiling");
    case K::ready:
        return translated("Ready");
    }
    return {};
}

QString ModelManagerRowModel::chipSymbol() const
{
    switch (m_status.modelState().kind) {
    case K::downloading:
        return u"arrow.down.circle.fill"_s;
    case K::failed:
        return u"exclamationmark.triangle.fill"_s;
    case K::notDownloaded:
        return u"arrow.down.circle"_s;
    case K::compiling:
        return {};
    case K::ready:
        return u"checkmark.circle.fill"_s;
    }
    return {};
}

QString ModelManagerRowModel::chipTone() const
{
    switch (m_status.modelState().kind) {
    case K::downloading:
        return u"accent"_s;
    case K::failed:
        return u"danger"_s;
    case K::ready:
        return u"success"_s;
    case K::notDownloaded:
    case K::compiling:
        break;
    }
    return u"inkSecondary"_s;
}

QString ModelManagerRowModel::progressCaption() const
{
    if (!progressVisible())
        return {};
    const QLocale locale;
    const QString percent = locale.toString(qRound(m_status.fraction() * 100.0)) + locale.percent();
    return translated("%1 of ≈ %2 MB", "Download progress caption: percent done of the approximate size")
        .arg(percent, locale.toString(approximateMegabytes()));
}

bool ModelManagerRowModel::downloadVisible() const
{
    return is(K::notDownloaded) || is(K::downloading) || is(K::compiling);
}

QString ModelManagerRowModel::spokenState() const
{
    const ModelDownloadState state = m_status.modelState();
    switch (state.kind) {
    case K::downloading:
        return translated("downloading, %1 percent", "Accessibility status; download progress percent")
            .arg(m_status.percent());
    case K::failed:
        return u"failed, "_s + state.message;
    case K::notDownloaded:
        return translated("not downloaded, approximately %1 megabytes",
                          "Accessibility status; model not downloaded, approximate size in megabytes")
            .arg(approximateMegabytes());
    case K::compiling:
        return u"compiling"_s;
    case K::ready:
        return u"ready"_s;
    }
    return {};
}

QString ModelManagerRowModel::accessibleName() const
{
    return u"%1, %2"_s.arg(title(), spokenState());
}

bool ModelManagerRowModel::selected() const
{
    const AppCoordinator *coordinator = m_status.coordinator();
    return coordinator && coordinator->env()->settings->primaryModel() == m_status.kind();
}

ModelManagerRowModel::Badge ModelManagerRowModel::badgeFor(const ModelDownloadState &state, bool selected,
                                                           bool warming, bool loaded, int megabytes, bool available)
{
    const bool shown = selected || warming;
    if (state.kind == K::compiling && shown)
        return {u"pill"_s, translated("Preparing", "Model card pill while a downloaded checkpoint is compiled/verified"),
                u"accent"_s, true};
    if (state.kind == K::downloading && shown)
        return {u"pill"_s,
                translated("Downloading %1%", "Model card pill while its checkpoint downloads; integer percent complete")
                    .arg(ModelDownloadStatus::wholePercent(state.fraction)),
                u"accent"_s, true};
    if (warming)
        return {u"pill"_s, translated("Warming", "Model card pill while an on-disk model loads into memory"),
                u"warning"_s, true};
    if (loaded)
        return {u"pill"_s, translated("Loaded", "Model card pill when the engine confirms this model is resident"),
                u"success"_s, false};
    if (state.kind != K::notDownloaded)
        return {};
    if (!available)
        return {u"text"_s, translated("Not available yet", "Model card hint when no such model can be downloaded"),
                u"inkTertiary"_s, false};
    return {u"text"_s,
            translated("≈ %1 MB download",
                       "Model card hint when the checkpoint isn't downloaded yet; approximate size in megabytes")
                .arg(megabytes),
            u"inkTertiary"_s, false};
}

ModelManagerRowModel::Badge ModelManagerRowModel::badge() const
{
    return badgeFor(m_status.modelState(), selected(), m_status.isWarmingUp(), m_status.isLoaded(),
                    approximateMegabytes(), available());
}

QString ModelManagerRowModel::actionName(const QString &buttonText) const
{
    const QString use = m_status.batch() ? translated("file transcription", "Which model a button acts on")
                                         : translated("dictation", "Which model a button acts on");
    return translated("%1: %2, %3", "A model button's accessible name: the button, the model, its use")
        .arg(buttonText, title(), use);
}
