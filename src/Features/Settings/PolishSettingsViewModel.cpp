// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/PolishSettingsViewModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Contracts/TextEnhancerProtocol.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Formatting/Fmt.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Settings/SettingsStore.h"
#include "Services/Text/LiveTextEnhancer.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using Kind = ModelDownloadState::Kind;

namespace {

// The whole percent of a fraction, truncated: 0.429 is 42.
int percentOf(double fraction)
{
    // Truncating keeps an unfinished download below 100: 0.999 gives 99, and only 1.0 gives 100.
    return int(std::trunc(fraction * 100.0));
}

} // namespace

const QString PolishSettingsViewModel::approximateSize = u"≈ 1 GB"_s;

PolishSettingsViewModel::PolishSettingsViewModel(QObject *parent)
    : QObject(parent)
{
}

void PolishSettingsViewModel::setCoordinator(AppCoordinator *coordinator)
{
    if (m_coordinator == coordinator)
        return;
    m_coordinator = coordinator;
    follow();
}

void PolishSettingsViewModel::setSettings(SettingsStore *settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    follow();
}

// Rebuilds the connections to both inputs whenever either one is replaced. Every text and flag is
// computed on reading, so one changed signal is enough to refresh the whole section.
void PolishSettingsViewModel::follow()
{
    // The input that was not replaced is still connected here; without this step its signals would
    // emit changed twice after the rebuild.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    const auto notify = [this] { Q_EMIT changed(); };
    if (m_coordinator) {
        m_connections << connect(m_coordinator, &AppCoordinator::polishModelStateChanged, this, notify)
                      << connect(m_coordinator, &AppCoordinator::polishModelDiskSizeChanged, this, notify);
    }
    if (m_settings) {
        // The switch gets its own slot instead of notify, because turning polish on also starts
        // work; that slot emits changed itself.
        m_connections << connect(m_settings, &SettingsStore::polishEnabledChanged, this,
                                 &PolishSettingsViewModel::onPolishEnabledChanged)
                      << connect(m_settings, &SettingsStore::primaryModelChanged, this, notify)
                      << connect(m_settings, &SettingsStore::multilingualLanguageChanged, this, notify);
    }
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

ModelDownloadState PolishSettingsViewModel::state() const
{
    // Without a coordinator the section reads as not downloaded, and triggerAction then does
    // nothing.
    return m_coordinator ? m_coordinator->polishModelState() : ModelDownloadState::notDownloaded();
}

bool PolishSettingsViewModel::polishEnabled() const
{
    return m_settings && m_settings->polishEnabled();
}

// An absent probe answer compares unequal to false, so the switch is usable until the probe says
// no. After a no, it is enabled only while polish is on. The other tests of m_available in this
// class treat the unanswered probe the same way.
bool PolishSettingsViewModel::switchEnabled() const
{
    // After a failed load the switch may still be turned off, never on.
    return m_available != false || polishEnabled();
}

// True also without settings, so that no language note shows then. The multilingual language
// counts only when the primary model is not the English one, and the enhancer's own rule decides
// which languages pass.
bool PolishSettingsViewModel::currentLanguageIsEnglish() const
{
    if (!m_settings || m_settings->primaryModel() == ModelKind::english)
        return true;
    return LiveTextEnhancer::languageAllowsPolish(m_settings->multilingualLanguage());
}

bool PolishSettingsViewModel::languageNoteVisible() const
{
    return m_available != false && polishEnabled() && !currentLanguageIsEnglish();
}

bool PolishSettingsViewModel::cardVisible() const
{
    // After a failed load the card stays while there are files to retry or remove.
    if (m_available == false)
        return state().kind != Kind::notDownloaded;
    return polishEnabled();
}

bool PolishSettingsViewModel::behaviorNoteVisible() const
{
    return m_available != false && polishEnabled() && state().kind == Kind::ready;
}

QString PolishSettingsViewModel::sizeText() const
{
    const qint64 size = m_coordinator ? m_coordinator->polishModelDiskSize() : 0;
    // A ready model whose disk size is not known yet (0) falls back to the download size.
    if (state().kind == Kind::ready && size > 0)
        return formatDiskSize(size);
    return downloadSizeText();
}

QString PolishSettingsViewModel::downloadSizeText() const
{
    return m_listedSize > 0 ? u"≈ "_s + formatDiskSize(m_listedSize) : approximateSize;
}

QString PolishSettingsViewModel::sizeTooltip() const
{
    return state().kind == Kind::ready ? QCoreApplication::translate("Quenvo", "Actual size on disk.") : QCoreApplication::translate("Quenvo", "Approximate download size.");
}

QString PolishSettingsViewModel::formatDiskSize(qint64 bytes)
{
    // Decimal units as file sizes are shown, more digits for larger units.
    const int precision = bytes >= 1'000'000'000 ? 2 : bytes >= 1'000'000 ? 1 : 0;
    return QLocale().formattedDataSize(bytes, precision, QLocale::DataSizeSIFormat);
}

QString PolishSettingsViewModel::chipText() const
{
    const ModelDownloadState current = state();
    // There is no default label, so compilers that check switches over enumerations can point out
    // a new kind. Failed leaves the switch and takes the return at the end, which gives every path
    // a result.
    switch (current.kind) {
    case Kind::downloading:
        return QCoreApplication::translate("Quenvo", "Downloading %1%", "Polish model chip; the value is the whole percent done")
            .arg(Fmt::plain(percentOf(current.fraction)));
    case Kind::compiling:
        return QCoreApplication::translate("Quenvo", "Preparing");
    case Kind::ready:
        return QCoreApplication::translate("Quenvo", "Ready");
    case Kind::notDownloaded:
        return QCoreApplication::translate("Quenvo", "Not downloaded");
    case Kind::failed:
        break;
    }
    return QCoreApplication::translate("Quenvo", "Failed");
}

QString PolishSettingsViewModel::chipSymbol() const
{
    switch (state().kind) {
    case Kind::downloading:
        return u"arrow.down.circle.fill"_s;
    case Kind::compiling:
        return u"gearshape"_s;
    case Kind::ready:
        return u"checkmark.circle.fill"_s;
    case Kind::notDownloaded:
        return u"arrow.down.circle"_s;
    case Kind::failed:
        break;
    }
    return u"exclamationmark.triangle.fill"_s;
}

QString PolishSettingsViewModel::chipTint() const
{
    switch (state().kind) {
    case Kind::downloading:
    case Kind::compiling:
        return u"accent"_s;
    case Kind::ready:
        return u"success"_s;
    case Kind::notDownloaded:
        return u"inkSecondary"_s;
    case Kind::failed:
        break;
    }
    return u"danger"_s;
}

double PolishSettingsViewModel::progressValue() const
{
    return std::clamp(state().fraction, 0.0, 1.0);
}

QString PolishSettingsViewModel::progressText() const
{
    // A fraction of 0.429 with a listed size of 1,830,000,000 bytes reads "42% of ≈ 1.83 GB" in an
    // English locale; before the listing is read, the size part is approximateSize.
    return QCoreApplication::translate("Quenvo", "%1% of %2", "Polish model download; the values are the whole percent done and the approximate size")
        .arg(Fmt::plain(percentOf(progressValue())))
        .arg(downloadSizeText());
}

QString PolishSettingsViewModel::failureMessage() const
{
    const ModelDownloadState current = state();
    return current.kind == Kind::failed ? current.message : QString();
}

// Picks the main button from the model state and, for a ready model, the probe's answer. The
// returned words are keys that actionText, actionSymbol, actionEnabled, actionProminent and
// triggerAction compare with, so a changed or added word must be carried through all of them.
// Compiling shares "downloading", which keeps the button disabled until the model is ready or
// failed.
QString PolishSettingsViewModel::action() const
{
    switch (state().kind) {
    case Kind::notDownloaded:
        return u"download"_s;
    case Kind::downloading:
    case Kind::compiling:
        return u"downloading"_s;
    case Kind::ready:
        // Files that are present but failed to load are offered for another load, not for a second
        // download.
        return m_available == false ? u"reload"_s : u"remove"_s;
    case Kind::failed:
        break;
    }
    return u"retry"_s;
}

QString PolishSettingsViewModel::actionText() const
{
    const QString current = action();
    if (current == u"download")
        return QCoreApplication::translate("Quenvo", "Download (%1)", "Polish model button; %1 is the download size, such as ≈ 1.83 GB")
            .arg(downloadSizeText());
    if (current == u"downloading")
        return QCoreApplication::translate("Quenvo", "Downloading…");
    if (current == u"remove")
        return QCoreApplication::translate("Quenvo", "Remove");
    // Both "retry" and "reload" end here and look alike to the user; triggerAction tells them
    // apart.
    return QCoreApplication::translate("Quenvo", "Retry");
}

QString PolishSettingsViewModel::actionSymbol() const
{
    const QString current = action();
    if (current == u"download")
        return u"arrow.down.to.line"_s;
    if (current == u"downloading")
        return {};
    if (current == u"remove")
        return u"trash"_s;
    return u"arrow.clockwise"_s;
}

bool PolishSettingsViewModel::actionEnabled() const
{
    return action() != u"downloading";
}

bool PolishSettingsViewModel::extraRemoveVisible() const
{
    const Kind kind = state().kind;
    // In these two states after a failed load the main button is "reload" or "retry", so removal
    // needs a button of its own.
    return m_available == false && (kind == Kind::ready || kind == Kind::failed);
}

void PolishSettingsViewModel::appear()
{
    // The two tasks are independent, and each emits changed when it has its own answer.
    Tasks::detach(probe(), u"polish availability probe"_s);
    Tasks::detach(readListedSize(), u"polish model size"_s);
}

void PolishSettingsViewModel::setPolishEnabled(bool on)
{
    // Only the setting is written here. The work that follows hangs on polishEnabledChanged, so a
    // change made elsewhere has the same effect.
    if (m_settings && switchEnabled())
        m_settings->setPolishEnabled(on);
}

void PolishSettingsViewModel::onPolishEnabledChanged()
{
    Q_EMIT changed();
    if (!polishEnabled() || !m_coordinator)
        return;
    // A page opened with polish off has not asked for the size yet, since readListedSize returns
    // early then.
    Tasks::detach(readListedSize(), u"polish model size"_s);
    // Turning polish on never downloads: it loads the model only when it is ready.
    Tasks::detach([](QPointer<AppCoordinator> coordinator) -> QCoro::Task<> {
        // The coordinator is a parameter, not a capture: parameters live in the coroutine's frame,
        // while captures would go with the temporary lambda at the first suspension. It may be
        // deleted during the wait, hence the second test.
        co_await coordinator->refreshPolishModelState();
        if (coordinator)
            co_await coordinator->prewarmPolishIfReady();
    }(m_coordinator),
                  u"polish pre-warm"_s);
}

void PolishSettingsViewModel::triggerAction()
{
    if (!m_coordinator)
        return;
    // The action is worked out again at the click, so a state that has become "downloading"
    // matches no branch and nothing starts.
    const QString current = action();
    if (current == u"download" || current == u"retry")
        Tasks::detach(m_coordinator->downloadPolishModel(), u"polish model download"_s);
    else if (current == u"remove")
        remove();
    else if (current == u"reload")
        Tasks::detach(reload(), u"polish model reload"_s);
}

void PolishSettingsViewModel::remove()
{
    if (!m_coordinator)
        return;
    // An unanswered probe takes this short path too; only a definite no needs the unload and the
    // new probe.
    if (m_available != false) {
        Tasks::detach(m_coordinator->removePolishModel(), u"polish model removal"_s);
        return;
    }
    // After a failed load, removing the files also clears the failed mark,
    // so that the section offers a fresh download.
    Tasks::detach([](QPointer<PolishSettingsViewModel> self, QPointer<AppCoordinator> coordinator) -> QCoro::Task<> {
        // Holding the environment keeps the enhancer alive across both waits, even if the
        // coordinator goes meanwhile.
        const std::shared_ptr<AppEnvironment> env = coordinator->env();
        co_await coordinator->removePolishModel();
        co_await env->enhancer->unloadPolish();
        // The new probe replaces the stored no, which brings the normal switch and card back if
        // the enhancer now answers yes.
        if (self)
            co_await self->probe();
    }(this, m_coordinator),
                  u"polish model removal"_s);
}

QCoro::Task<> PolishSettingsViewModel::probe()
{
    // This is a member coroutine, so the object may be deleted while it is suspended; members may
    // be touched after a wait only once this pointer has been tested.
    QPointer self(this);
    const QPointer<AppCoordinator> coordinator = m_coordinator;
    if (!coordinator)
        co_return;
    const std::shared_ptr<AppEnvironment> env = coordinator->env();
    const bool available = co_await env->enhancer->isPolishAvailable();
    if (!self || !coordinator)
        co_return;
    // The answer is stored before the signal, because the bindings read it again at once. The
    // state refresh comes last and uses only the local coordinator, so no member is touched after
    // it.
    m_available = available;
    Q_EMIT changed();
    co_await coordinator->refreshPolishModelState();
}

QCoro::Task<> PolishSettingsViewModel::readListedSize()
{
    QPointer self(this);
    const QPointer<AppCoordinator> coordinator = m_coordinator;
    // These early returns leave m_listingAsked unset, so a later call can still ask once polish is
    // on or the model is gone.
    if (!coordinator || m_listingAsked || !polishEnabled() || state().kind == Kind::ready)
        co_return;
    // Set before the wait, so that appear and the switch cannot both start a request. It stays set
    // whatever the result; a size of zero or less keeps approximateSize on show.
    m_listingAsked = true;
    const std::shared_ptr<AppEnvironment> env = coordinator->env();
    const qint64 size = co_await env->polishModels->downloadSize();
    if (!self || size <= 0)
        co_return;
    m_listedSize = size;
    Q_EMIT changed();
}

QCoro::Task<> PolishSettingsViewModel::reload()
{
    QPointer self(this);
    // Needs a coordinator, which triggerAction has tested before starting this task.
    const std::shared_ptr<AppEnvironment> env = m_coordinator->env();
    co_await env->enhancer->prewarmPolish();
    // Loading reports nothing here; the probe afterwards finds out whether polish can run now and
    // updates the section.
    if (self)
        co_await probe();
}
