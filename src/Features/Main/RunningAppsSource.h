// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/RunningApplications.h"

#include <QObject>
#include <QtQmlIntegration>

/// The applications running on the desktop, as pages reach them: a QML-facing
/// handle on a RunningApplications, so view models take it as a property and
/// tests hand them one over the fake. Main thread only.
class RunningAppsSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application; reached through AppContext.runningApps")

public:
    /// `apps` must outlive the source.
    explicit RunningAppsSource(RunningApplications &apps, QObject *parent = nullptr)
        : QObject(parent)
        , m_apps(apps)
    {
    }

    /// A snapshot of the running applications, taken now.
    QList<RunningApp> list() const { return m_apps.list(); }

private:
    RunningApplications &m_apps;
};
