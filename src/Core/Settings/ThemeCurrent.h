// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppTheme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The observable holder of the theme choice (`Theme.Current` of the design
/// system): one shared instance, created on first use with `violet`. Assigning
/// a different theme stores it and notifies `themeChanged` (every themed view
/// redraws); assigning the current one does nothing. The settings store keeps
/// it in step with its `appTheme`. Main thread only.
class ThemeCurrent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The current theme.
    Q_PROPERTY(AppTheme theme READ theme WRITE setTheme NOTIFY themeChanged)
    /// The current theme's case name ("violet", "ocean"…), for QML.
    Q_PROPERTY(QString themeName READ themeName NOTIFY themeChanged)

public:
    /// The one instance of the process.
    static ThemeCurrent &shared();
    /// QML's access to the shared instance; it stays owned by C++.
    static ThemeCurrent *create(QQmlEngine *, QJSEngine *);

    AppTheme theme() const { return m_theme; }
    void setTheme(AppTheme theme);
    QString themeName() const;

Q_SIGNALS:
    /// The theme changed.
    void themeChanged();

private:
    ThemeCurrent() = default;

    AppTheme m_theme = AppTheme::violet;
};
