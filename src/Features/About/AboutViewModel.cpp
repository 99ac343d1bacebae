// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/About/AboutViewModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"

#include <QCoreApplication>
#include <QDesktopServices>

#ifndef QUENVO_BUILD_NUMBER
// Used only when the build defines no number. The macro must expand to a string literal, since
// QStringLiteral accepts nothing else.
#define QUENVO_BUILD_NUMBER ""
#endif

// Supplies the About page's version texts, passes on its update request and opens its links. This
// constructor hands the real version and browser to the one below, which tidies the texts and
// stores the opener. The coordinator arrives later through its property, so checkForUpdates() has
// to cope without one.
AboutViewModel::AboutViewModel(QObject *parent)
    : AboutViewModel(QCoreApplication::applicationVersion(), QStringLiteral(QUENVO_BUILD_NUMBER),
                     [](const QUrl &url) { return QDesktopServices::openUrl(url); }, parent)
{
}

// Text of spaces alone counts as unknown, and " 0.1.0 " is kept as "0.1.0".
AboutViewModel::AboutViewModel(QString shortVersion, QString buildVersion, UrlOpener opener, QObject *parent)
    : QObject(parent)
    , m_shortVersion(shortVersion.trimmed().isEmpty() ? QStringLiteral("1.0") : shortVersion.trimmed())
    , m_buildVersion(buildVersion.trimmed().isEmpty() ? QStringLiteral("1") : buildVersion.trimmed())
    , m_opener(std::move(opener))
{
}

void AboutViewModel::setCoordinator(AppCoordinator *coordinator)
{
    // Setting the same coordinator again emits nothing, so bindings are not re-evaluated for no
    // change.
    if (m_coordinator == coordinator)
        return;
    m_coordinator = coordinator;
    Q_EMIT coordinatorChanged();
}

QString AboutViewModel::versionText() const
{
    // Passing both values to one arg() call replaces the markers together, so a "%2" inside the
    // version would stay as text.
    return tr("Version %1 (%2)", "App version line. First arg is the marketing version, second is the build number.")
        .arg(m_shortVersion, m_buildVersion);
}

QString AboutViewModel::versionAccessibleLabel() const
{
    return tr("Version %1, build %2", "Accessibility label of the version pill: the version, then the build number")
        .arg(m_shortVersion, m_buildVersion);
}

void AboutViewModel::checkForUpdates()
{
    // Tested from the outside in, each link before it is followed; if one is null, the request
    // does nothing.
    if (m_coordinator && m_coordinator->env() && m_coordinator->env()->updates)
        m_coordinator->env()->updates->checkForUpdates();
}

bool AboutViewModel::openLink(const QUrl &url)
{
    // The rows' links are constants, but a page should never hand the
    // desktop anything other than a web page to open.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    // Calling an empty std::function would throw, so a missing opener gives false instead.
    return m_opener && m_opener(url);
}
