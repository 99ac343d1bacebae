// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Main/CoordinatorCommands.h"

#include "Features/Main/MainWindowViewModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/PermissionKind.h"
#include "Core/Runtime/Tasks.h"

#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

#include <cmath>
#include <exception>

namespace {

/// Runs an operation whose result the interface learns from the coordinator's state.
QCoro::Task<> withoutResult(QCoro::Task<bool> task)
{
    // Awaiting passes an exception on to guarded(); the bool is dropped because withCase() takes
    // operations that return a plain QCoro::Task<>.
    co_await std::move(task);
}

} // namespace

const QString CoordinatorCommands::helpAddress = QStringLiteral("https://github.com/cmusphinx/pocketsphinx");

CoordinatorCommands::CoordinatorCommands(AppCoordinator &coordinator, std::function<void()> activate,
                                         QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_activate(std::move(activate))
{
    // statusText() is built from the status, the warm-up flag and the download progress, so a
    // change of any of the three makes the text stale. The braced list compiles only while these
    // signals share one signature.
    for (auto signal : {&AppCoordinator::statusChanged, &AppCoordinator::isWarmingUpChanged,
                        &AppCoordinator::selectedModelDownloadProgressChanged})
        connect(&coordinator, signal, this, &CoordinatorCommands::statusTextChanged);
    connect(&coordinator, &AppCoordinator::shownBannerChanged, this, &CoordinatorCommands::bannerChanged);
    connect(&coordinator, &AppCoordinator::selectedSectionChanged, this, &CoordinatorCommands::sectionChanged);
}

QString CoordinatorCommands::dictationTitle() const
{
    // Uses the same test as toggleDictation(), so the title names what a toggle would do: only
    // listening offers a stop, every other status offers a start. Change both together.
    return m_coordinator.status().kind == DictationStatus::Kind::listening ? tr("Stop Dictation")
                                                                            : tr("Start Dictation");
}

QString CoordinatorCommands::statusText() const
{
    return MainWindowViewModel::footerText(m_coordinator.status(), m_coordinator.selectedModelDownloadProgress(),
                                           m_coordinator.isWarmingUp());
}

QString CoordinatorCommands::banner() const
{
    // QML sees an absent banner as an empty string.
    return m_coordinator.shownBanner().value_or(QString());
}

QString CoordinatorCommands::section() const
{
    return rawValue(m_coordinator.selectedSection());
}

QString CoordinatorCommands::sectionTitle() const
{
    return title(m_coordinator.selectedSection());
}

void CoordinatorCommands::selectSection(const QString &raw)
{
    // An unknown name is ignored without touching lastError, unlike the commands that go through
    // withCase().
    if (const auto section = fromRaw<AppSection>(raw))
        m_coordinator.setSelectedSection(*section);
}

void CoordinatorCommands::checkForUpdates()
{
    m_coordinator.env()->updates->checkForUpdates();
}

void CoordinatorCommands::toggleDictation()
{
    // Decided when it runs, so a menu click and a shortcut in the same turn
    // of the event loop see the same status.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_coordinator.status().kind == DictationStatus::Kind::listening)
                stopDictation();
            else
                startDictation();
        },
        Qt::QueuedConnection);
}

// Calls the coordinator without looking at the status; the choice between start and stop is made
// in toggleDictation().
void CoordinatorCommands::startDictation()
{
    track(m_coordinator.startDictation(std::nullopt), QStringLiteral("Start Dictation"));
}

void CoordinatorCommands::stopDictation()
{
    track(m_coordinator.stopDictation(), QStringLiteral("Stop Dictation"));
}

void CoordinatorCommands::cancelDictation()
{
    // Queued like toggleDictation(), which keeps the order of the calls: a cancel requested right
    // after a toggle runs after it. Called directly, it would overtake the toggle still waiting in
    // the event loop.
    QMetaObject::invokeMethod(
        this, [this] { track(m_coordinator.cancelDictation(), QStringLiteral("Cancel Dictation")); },
        Qt::QueuedConnection);
}

void CoordinatorCommands::togglePause()
{
    // A plain call and not a task, so it neither counts towards busy nor reports through
    // guarded().
    m_coordinator.togglePause();
}

void CoordinatorCommands::dismissBanner()
{
    m_coordinator.dismissShownBanner();
}

void CoordinatorCommands::openHelp()
{
    // Strict parsing makes a malformed address invalid, so nothing opens, where the tolerant mode
    // would try to repair it.
    const QUrl url(helpAddress, QUrl::StrictMode);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

void CoordinatorCommands::openMain()
{
    m_coordinator.openMain();
}

void CoordinatorCommands::openSectionNamed(const QString &raw)
{
    if (const auto section = fromRaw<AppSection>(raw))
        openSection(*section);
}

// Selects the section before the window is raised, so the window comes forward with the right
// page. Activation and the window action run even when the section was already selected, and each
// is skipped when none was given.
void CoordinatorCommands::openSection(AppSection section)
{
    if (m_coordinator.selectedSection() != section)
        m_coordinator.setSelectedSection(section);
    if (m_activate)
        m_activate();
    if (const auto &open = m_coordinator.openWindowAction())
        open(QStringLiteral("main"));
}

void CoordinatorCommands::startMicTest()
{
    track(m_coordinator.startMicTest(), QStringLiteral("Start microphone test"));
}

void CoordinatorCommands::stopMicTest()
{
    track(m_coordinator.stopMicTest(), QStringLiteral("Stop microphone test"));
}

void CoordinatorCommands::downloadModel(const QString &kind)
{
    // The lambda only starts the coordinator's operation and returns its task; withCase() first
    // turns the text into a ModelKind. The other model commands follow the same pattern.
    withCase<ModelKind>(kind, QStringLiteral("Download model"), [this](ModelKind k) { return m_coordinator.downloadModel(k); });
}

void CoordinatorCommands::repairModel(const QString &kind)
{
    withCase<ModelKind>(kind, QStringLiteral("Repair model"), [this](ModelKind k) { return m_coordinator.repairModel(k); });
}

void CoordinatorCommands::revealModel(const QString &kind)
{
    withCase<ModelKind>(kind, QStringLiteral("Reveal model"), [this](ModelKind k) { return m_coordinator.revealModel(k); });
}

void CoordinatorCommands::switchModel(const QString &kind)
{
    withCase<ModelKind>(kind, QStringLiteral("Switch model"), [this](ModelKind k) { return m_coordinator.switchModel(k); });
}

void CoordinatorCommands::deleteModel(const QString &kind)
{
    withCase<ModelKind>(kind, QStringLiteral("Delete model"),
                        [this](ModelKind k) { return withoutResult(m_coordinator.deleteModel(k)); });
}

void CoordinatorCommands::refreshDownloadStates()
{
    track(m_coordinator.refreshDownloadStates(), QStringLiteral("Refresh model states"));
}

void CoordinatorCommands::warmActiveModel()
{
    track(m_coordinator.warmActiveModel(), QStringLiteral("Warm up model"));
}

void CoordinatorCommands::downloadBatchModel(const QString &kind)
{
    withCase<ModelKind>(kind, QStringLiteral("Download file-transcription model"),
                        [this](ModelKind k) { return m_coordinator.downloadBatchModel(k); });
}

void CoordinatorCommands::revealBatchModel(const QString &kind)
{
    withCase<ModelKind>(kind, QStringLiteral("Reveal file-transcription model"),
                        [this](ModelKind k) { return m_coordinator.revealBatchModel(k); });
}

void CoordinatorCommands::deleteBatchModel(const QString &kind)
{
    withCase<ModelKind>(kind, QStringLiteral("Delete file-transcription model"),
                        [this](ModelKind k) { return withoutResult(m_coordinator.deleteBatchModel(k)); });
}

void CoordinatorCommands::refreshBatchDownloadStates()
{
    track(m_coordinator.refreshBatchDownloadStates(), QStringLiteral("Refresh file-transcription model states"));
}

void CoordinatorCommands::downloadPolishModel()
{
    track(m_coordinator.downloadPolishModel(), QStringLiteral("Download polish model"));
}

void CoordinatorCommands::removePolishModel()
{
    track(m_coordinator.removePolishModel(), QStringLiteral("Remove polish model"));
}

void CoordinatorCommands::refreshPolishModelState()
{
    track(m_coordinator.refreshPolishModelState(), QStringLiteral("Refresh polish model state"));
}

void CoordinatorCommands::requestPermission(const QString &kind)
{
    withCase<PermissionKind>(kind, QStringLiteral("Request permission"),
                             [this](PermissionKind k) { return m_coordinator.requestPermission(k); });
}

void CoordinatorCommands::refreshPermissions()
{
    m_coordinator.refreshPermissions();
}

// The common way out for commands that run as tasks. The task and its name are taken by value and
// moved on, because the coroutine can outlive the caller's scope. `what` is used only in the
// fallback error text of guarded().
void CoordinatorCommands::track(QCoro::Task<> task, QString what)
{
    Tasks::detach(guarded(std::move(task), std::move(what)), QStringLiteral("Interface command"));
}

// Counts the command as running, awaits it and turns an exception into lastError, so a failure
// ends here and does not reach the detached task.
QCoro::Task<> CoordinatorCommands::guarded(QCoro::Task<> task, QString what)
{
    // Taken before the first suspension, since this object can be destroyed while the task is
    // awaited.
    QPointer<CoordinatorCommands> self(this);
    // Commands may overlap, so busyChanged marks only the edges: with two at once the count goes
    // 1, 2, 1, 0, and the signal comes at the first 1 and at the 0.
    if (++m_running == 1)
        Q_EMIT busyChanged();
    QString failure;
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        // Needs no living object: tr() is static, and `what` and `failure` belong to the
        // coroutine's frame.
        failure = tr("%1 failed.", "An interface command failed for an unknown reason; %1 is the command").arg(what);
    }
    // From here on members are used, which is allowed only while the object exists; the count went
    // with it.
    if (!self)
        co_return;
    // Set before the count drops, so a listener to busyChanged already reads the new error. A
    // command that succeeds leaves the earlier message in place.
    if (!failure.isEmpty())
        setLastError(failure);
    if (--m_running == 0)
        Q_EMIT busyChanged();
}

void CoordinatorCommands::setLastError(const QString &message)
{
    // The same message twice in a row gives one signal.
    if (m_lastError == message)
        return;
    m_lastError = message;
    Q_EMIT lastErrorChanged();
}

// Each caller names Enum itself, because it cannot be deduced from the text or from a lambda
// passed as a std::function.
template<typename Enum>
void CoordinatorCommands::withCase(const QString &raw, QString what, std::function<QCoro::Task<>(Enum)> operation)
{
    const auto value = fromRaw<Enum>(raw);
    // An unknown value ends here: the message is set, `operation` is not called and the running
    // count stays as it was.
    if (!value) {
        setLastError(tr("Unknown value “%1”.", "An interface command got a value it does not know; %1 is the value")
                         .arg(raw));
        return;
    }
    // `operation` is called at once and only its task lives on. A lambda passed in must therefore
    // not be a coroutine that uses its captures after suspending, as they are destroyed when this
    // method returns.
    track(operation(*value), std::move(what));
}
