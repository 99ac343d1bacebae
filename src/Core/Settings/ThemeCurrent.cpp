// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Settings/ThemeCurrent.h"

#include <QJSEngine>

// Gives C++ and QML one and the same theme holder, so a change made from either side is seen by
// both.
ThemeCurrent &ThemeCurrent::shared()
{
    static ThemeCurrent *instance = new ThemeCurrent; // lives until the process ends
    return *instance;
}

ThemeCurrent *ThemeCurrent::create(QQmlEngine *, QJSEngine *)
{
    ThemeCurrent *instance = &shared();
    // Without this the QML engine would own the singleton and delete it at teardown, while
    // shared() still hands it out.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void ThemeCurrent::setTheme(AppTheme theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    Q_EMIT themeChanged();
}

QString ThemeCurrent::themeName() const
{
    return rawValue(m_theme);
}
