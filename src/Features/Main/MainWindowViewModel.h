// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "DesignSystem/Theme.h"
#include "Features/Main/SidebarModel.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include <optional>

/// The main window's frame: which section is shown and the window title,
/// the sidebar rows, the footer's status dot and text, and the error banner.
/// Everything follows the coordinator and the theme as they change.
class MainWindowViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The coordinator whose state the window shows.
    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged REQUIRED)
    /// The theme the colours come from.
    Q_PROPERTY(Theme *theme READ theme WRITE setTheme NOTIFY themeChanged REQUIRED)
    /// The sidebar's rows.
    Q_PROPERTY(SidebarModel *sidebar READ sidebar CONSTANT)
    /// The selected section's row in the sidebar (its AppSection value).
    Q_PROPERTY(int sectionIndex READ sectionIndex WRITE setSectionIndex NOTIFY sectionChanged)
    /// The selected section's raw value ("dictate"…).
    Q_PROPERTY(QString section READ section NOTIFY sectionChanged)
    /// The window title: the selected section's title.
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY sectionChanged)
    /// The footer's status text.
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    /// The footer's dot colour.
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY statusChanged)
    /// Whether the footer's dot pulses: only while listening.
    Q_PROPERTY(bool statusPulsing READ statusPulsing NOTIFY statusChanged)
    /// The error banner's text; empty when there is none.
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY bannerChanged)
    /// Whether a banner is shown.
    Q_PROPERTY(bool hasBanner READ hasBanner NOTIFY bannerChanged)

public:
    explicit MainWindowViewModel(QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    Theme *theme() const { return m_theme; }
    void setTheme(Theme *theme);
    SidebarModel *sidebar() { return &m_sidebar; }

    int sectionIndex() const { return int(selectedSection()); }
    /// Selects the section of sidebar row `row` (out-of-range rows are ignored).
    void setSectionIndex(int row);
    QString section() const { return rawValue(selectedSection()); }
    QString windowTitle() const { return title(selectedSection()); }
    QString statusText() const;
    QColor statusColor() const;
    bool statusPulsing() const;
    QString bannerText() const;
    bool hasBanner() const { return !bannerText().isEmpty(); }

    /// Clears the coordinator's banner (the banner's close button).
    Q_INVOKABLE void dismissBanner();

    /// The footer's text for a status, the primary model's download progress
    /// and the warm-up flag.
    static QString footerText(const DictationStatus &status, std::optional<double> downloadProgress,
                              bool warmingUp);
    /// The footer's dot colour for a status in `theme`'s colours.
    static QColor footerColor(const DictationStatus &status, const Theme &theme);

Q_SIGNALS:
    void coordinatorChanged();
    void themeChanged();
    void sectionChanged();
    void statusChanged();
    void bannerChanged();

private:
    AppSection selectedSection() const;
    void followSection();

    QPointer<AppCoordinator> m_coordinator;
    QPointer<Theme> m_theme;
    SidebarModel m_sidebar;
};
