// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Features/About/AcknowledgementListModel.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQmlIntegration>

#include <functional>

/// The About page: the version pill, the update check, the link openings
/// and the acknowledgements. It keeps no state beyond what it shows.
class AboutViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The coordinator whose update service the check uses.
    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged REQUIRED)
    /// The version of this build ("0.1.0"), "1.0" when unknown.
    Q_PROPERTY(QString shortVersion READ shortVersion CONSTANT)
    /// The build number, "1" when unknown.
    Q_PROPERTY(QString buildVersion READ buildVersion CONSTANT)
    /// "Version 0.1.0 (42)".
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    /// "Version 0.1.0, build 42": what a screen reader hears for the pill.
    Q_PROPERTY(QString versionAccessibleLabel READ versionAccessibleLabel CONSTANT)
    /// The acknowledgements, in display order.
    Q_PROPERTY(AcknowledgementListModel *acknowledgements READ acknowledgements CONSTANT)

public:
    using UrlOpener = std::function<bool(const QUrl &)>;

    /// Reads the version from the application and its build; opens links in
    /// the desktop's browser.
    explicit AboutViewModel(QObject *parent = nullptr);
    /// For tests: the version texts as given (empty means unknown) and `opener`
    /// in place of the desktop's browser.
    AboutViewModel(QString shortVersion, QString buildVersion, UrlOpener opener, QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    QString shortVersion() const { return m_shortVersion; }
    QString buildVersion() const { return m_buildVersion; }
    QString versionText() const;
    QString versionAccessibleLabel() const;
    AcknowledgementListModel *acknowledgements() { return &m_acknowledgements; }

    /// "Check for Updates…": asks the update service for a check; its result
    /// is shown by the application, not by this page.
    Q_INVOKABLE void checkForUpdates();
    /// Opens `url` in the desktop's browser; only web addresses are opened.
    Q_INVOKABLE bool openLink(const QUrl &url);

Q_SIGNALS:
    void coordinatorChanged();

private:
    QPointer<AppCoordinator> m_coordinator;
    QString m_shortVersion;
    QString m_buildVersion;
    UrlOpener m_opener;
    AcknowledgementListModel m_acknowledgements;
};
