// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/ModelManagerRowModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Formatting/Fmt.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/PolishSettingsViewModel.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;
using K = ModelDownloadState::Kind;

namespace {

// The texts of this file; a class, so that lupdate finds them.
struct Texts {
    // Turns the state of one speech model, held in m_status, into the texts, symbol names, tones
    // and flags that its row or card shows. The role decides whether that is the dictation or the
    // file transcription model. Values are worked out on each read, and the status object's
    // signals are passed on so that views know when to read again. badge() gathers the state,
    // selection and memory flags and leaves the decision to the static badgeFor(), which needs no
    // object.
    Q_DECLARE_TR_FUNCTIONS(Quenvo)
};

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
    // Any other string is ignored and the earlier role stays in force.
    if (role == u"dictation" || role == u"fileTranscription")
        m_status.setBatch(role == u"fileTranscription");
}

QString ModelManagerRowModel::title() const
{
    return displayName(m_status.kind());
}

QString ModelManagerRowModel::symbol() const
{
    // Tested before the kind, so a file transcription model has the same symbol whichever kind it
    // is.
    if (m_status.batch())
        return u"doc.text.magnifyingglass"_s;
    return m_status.kind() == ModelKind::english ? u"character.bubble"_s : u"globe"_s;
}

QString ModelManagerRowModel::sizeText() const
{
    // The measured size needs both a ready model and a size above zero; otherwise the estimate is
    // shown.
    if (is(K::ready) && m_status.diskSize() > 0)
        return PolishSettingsViewModel::formatDiskSize(m_status.diskSize());
    return Texts::tr("≈ %1 MB", "Approximate model download size in megabytes").arg(Fmt::plain(approximateMegabytes()));
}

QString ModelManagerRowModel::sizeTooltip() const
{
    return is(K::ready) ? Texts::tr("Actual size on disk.") : Texts::tr("Approximate download size.");
}

double ModelManagerRowModel::speedRating() const
{
    // A fixed figure for each kind, not a measurement. English rates higher here, 0.9 against
    // 0.65, and lower in accuracyRating(), 0.8 against 0.95.
    return m_status.kind() == ModelKind::english ? 0.9 : 0.65;
}

double ModelManagerRowModel::accuracyRating() const
{
    return m_status.kind() == ModelKind::english ? 0.8 : 0.95;
}

QString ModelManagerRowModel::chipText() const
{
    // The switch has no default, so a compiler can warn when a new kind is not handled. The return
    // after it covers values outside the enum.
    switch (m_status.modelState().kind) {
    case K::downloading:
        return Texts::tr("Downloading %1%", "Model download progress chip; integer percent complete")
            .arg(Fmt::plain(m_status.percent()));
    case K::failed:
        return Texts::tr("Failed");
    case K::notDownloaded:
        return Texts::tr("Not downloaded");
    case K::compiling:
        return Texts::tr("Compiling");
    case K::ready:
        return Texts::tr("Ready");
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
        // Compiling has no symbol, so its chip carries text alone.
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
    // Neither good nor bad news, so both share the neutral tone below.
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
    // The percent sign comes from the locale along with the digits, so the translated text must
    // not add one. With 40 percent of an estimated 600 MB, an English locale gives "40% of ≈ 600
    // MB".
    const QString percent = locale.toString(m_status.percent()) + locale.percent();
    return Texts::tr("%1 of ≈ %2 MB", "Download progress caption: percent done of the approximate size")
        .arg(percent, locale.toString(approximateMegabytes()));
}

// Wider than downloadEnabled(): the button also stays in place while the model downloads or
// compiles, and the other method decides whether it can be pressed.
bool ModelManagerRowModel::downloadVisible() const
{
    // A model that cannot be had keeps its disabled Download after a failed
    // try, in place of a Retry that would fail again.
    return is(K::notDownloaded) || is(K::downloading) || is(K::compiling) || (is(K::failed) && !available());
}

bool ModelManagerRowModel::downloadEnabled() const
{
    return m_status.canDownload() && available();
}

QString ModelManagerRowModel::spokenState() const
{
    const ModelDownloadState state = m_status.modelState();
    switch (state.kind) {
    case K::downloading:
        return Texts::tr("downloading, %1 percent", "Accessibility status; download progress percent")
            .arg(Fmt::plain(m_status.percent()));
    case K::failed:
        // Speaks the reason for the failure, which chipText() leaves out.
        return Texts::tr("failed, %1", "Accessibility status; %1 is why the model failed").arg(state.message);
    case K::notDownloaded:
        return Texts::tr("not downloaded, approximately %1 megabytes",
                          "Accessibility status; model not downloaded, approximate size in megabytes")
            .arg(Fmt::plain(approximateMegabytes()));
    case K::compiling:
        return Texts::tr("compiling", "Accessibility status of a model");
    case K::ready:
        return Texts::tr("ready", "Accessibility status of a model");
    }
    return {};
}

QString ModelManagerRowModel::accessibleName() const
{
    // Both texts go in through one arg() call, so a "%1" or "%2" inside a failure message is not
    // taken for a place to fill.
    return u"%1, %2"_s.arg(title(), spokenState());
}

bool ModelManagerRowModel::selected() const
{
    // Without a coordinator there is no stored choice to compare with, so no model is selected.
    const AppCoordinator *coordinator = m_status.coordinator();
    return coordinator && coordinator->env()->settings->primaryModel() == m_status.kind();
}

// The first matching case wins, so the order of the tests is the rule. A selected model that is
// compiling and warming shows "Preparing", not "Warming". The last field is true for the three
// pills of work in progress and false for "Loaded" and the two text hints.
ModelManagerRowModel::Badge ModelManagerRowModel::badgeFor(const ModelDownloadState &state, bool selected,
                                                           bool warming, bool loaded, int megabytes, bool available)
{
    // A warming model is in use even when it is not the selected one, so its progress is shown
    // too.
    const bool shown = selected || warming;
    if (state.kind == K::compiling && shown)
        return {u"pill"_s, Texts::tr("Preparing", "Model card pill while a downloaded checkpoint is compiled/verified"),
                u"accent"_s, true};
    if (state.kind == K::downloading && shown)
        return {u"pill"_s,
                Texts::tr("Downloading %1%", "Model card pill while its checkpoint downloads; integer percent complete")
                    .arg(Fmt::plain(ModelDownloadStatus::wholePercent(state.fraction))),
                u"accent"_s, true};
    // Since warming alone makes shown true, a compiling or downloading model never gets this far
    // while warming.
    if (warming)
        return {u"pill"_s, Texts::tr("Warming", "Model card pill while an on-disk model loads into memory"),
                u"warning"_s, true};
    // Comes before the availability test, so a model already in memory says "Loaded" even if it
    // could not be downloaded now.
    if (loaded)
        return {u"pill"_s, Texts::tr("Loaded", "Model card pill when the engine confirms this model is resident"),
                u"success"_s, false};
    // A failed try changes nothing about a model that cannot be had.
    if (!available && (state.kind == K::notDownloaded || state.kind == K::failed))
        return {u"text"_s, Texts::tr("Not available yet", "Model card hint when no such model can be downloaded"),
                u"inkTertiary"_s, false};
    // Leaves no badge on a ready model that is not in memory, on a failed one that can be had, and
    // on one that downloads or compiles without being selected. Only a model not yet downloaded
    // goes on to the size hint.
    if (state.kind != K::notDownloaded)
        return {};
    return {u"text"_s,
            Texts::tr("≈ %1 MB download",
                       "Model card hint when the checkpoint isn't downloaded yet; approximate size in megabytes")
                .arg(Fmt::plain(megabytes)),
            u"inkTertiary"_s, false};
}

ModelManagerRowModel::Badge ModelManagerRowModel::badge() const
{
    return badgeFor(m_status.modelState(), selected(), m_status.isWarmingUp(), m_status.isLoaded(),
                    approximateMegabytes(), available());
}

QString ModelManagerRowModel::cardDescription() const
{
    QStringList lines{blurb(), modelName()};
    // An empty badge is left out, as it would end the description with a blank line.
    if (const QString badge = badgeText(); !badge.isEmpty())
        lines << badge;
    return lines.join(u'\n');
}

QString ModelManagerRowModel::actionName(const QString &buttonText) const
{
    // The same kind can appear in both roles, where button and title alone would sound alike. The
    // use tells them apart, as in "Download", the title, then "dictation".
    const QString use = m_status.batch() ? Texts::tr("file transcription", "Which model a button acts on")
                                         : Texts::tr("dictation", "Which model a button acts on");
    return Texts::tr("%1: %2, %3", "A model button's accessible name: the button, the model, its use")
        .arg(buttonText, title(), use);
}
