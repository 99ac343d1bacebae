// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Main/MainWindowViewModel.h"

#include "Core/Formatting/Fmt.h"
#include "Core/Support/Rebind.h"

// Turns the coordinator's status, section and banner, together with the theme's colours, into what
// the main window shows. The getters keep no copies: they read the coordinator when asked, and its
// signals are relayed as this object's own so that bindings ask again. A click on a sidebar row
// goes to the coordinator first, and the view moves once selectedSectionChanged comes back through
// followSection.
MainWindowViewModel::MainWindowViewModel(QObject *parent)
    : QObject(parent)
{
}

void MainWindowViewModel::setCoordinator(AppCoordinator *coordinator)
{
    const bool changed = rebind(m_coordinator, coordinator, this, [this](AppCoordinator *c) {
        // The footer text is built from the status, the warm-up flag and the download progress
        // together, so a change in any of the three has to announce statusChanged.
        for (auto signal : {&AppCoordinator::statusChanged, &AppCoordinator::isWarmingUpChanged,
                            &AppCoordinator::selectedModelDownloadProgressChanged})
            connect(c, signal, this, &MainWindowViewModel::statusChanged);
        connect(c, &AppCoordinator::shownBannerChanged, this, &MainWindowViewModel::bannerChanged);
        connect(c, &AppCoordinator::selectedSectionChanged, this, &MainWindowViewModel::followSection);
    });
    if (!changed)
        return;
    // The connections report later changes, not the values the new coordinator already holds, so
    // section, status and banner are announced here once.
    followSection();
    Q_EMIT coordinatorChanged();
    Q_EMIT statusChanged();
    Q_EMIT bannerChanged();
}

void MainWindowViewModel::setTheme(Theme *theme)
{
    // The dot's colour is read from the theme, so new colours count as a status change.
    if (!rebind(m_theme, theme, this,
                [this](Theme *t) { connect(t, &Theme::colorsChanged, this, &MainWindowViewModel::statusChanged); }))
        return;
    m_sidebar.setTheme(theme);
    Q_EMIT themeChanged();
    Q_EMIT statusChanged();
}

void MainWindowViewModel::setSectionIndex(int row)
{
    // Rows run from 0 to rowCount() - 1, so a view's -1 for "no row" is dropped. The sidebar is
    // left alone here; followSection updates it.
    if (m_coordinator && row >= 0 && row < m_sidebar.rowCount())
        m_coordinator->setSelectedSection(SidebarModel::sectionAt(row));
}

QString MainWindowViewModel::statusText() const
{
    if (!m_coordinator)
        return {};
    return footerText(m_coordinator->status(), m_coordinator->selectedModelDownloadProgress(),
                      m_coordinator->isWarmingUp());
}

QColor MainWindowViewModel::statusColor() const
{
    if (!m_coordinator || !m_theme)
        return {};
    return footerColor(m_coordinator->status(), *m_theme);
}

bool MainWindowViewModel::statusPulsing() const
{
    return m_coordinator && m_coordinator->status().kind == DictationStatus::Kind::listening;
}

QString MainWindowViewModel::bannerText() const
{
    return m_coordinator ? m_coordinator->shownBanner().value_or(QString()) : QString();
}

void MainWindowViewModel::dismissBanner()
{
    if (m_coordinator)
        m_coordinator->dismissShownBanner();
}

QString MainWindowViewModel::footerText(const DictationStatus &status, std::optional<double> downloadProgress,
                                        bool warmingUp)
{
    using Kind = DictationStatus::Kind;
    switch (status.kind) {
    case Kind::idle:
        // A download of the primary model wins over a warm-up.
        if (downloadProgress)
            return tr("Downloading model… %1%",
                      "Main window status while the selected speech model downloads; integer percent complete")
                .arg(Fmt::plain(Fmt::wholePercent(*downloadProgress)));
        // The progress is tested for presence, not for its value: a download at 0.0 still shows
        // the download text, and the warm-up is looked at only when there is no progress at all.
        return warmingUp ? tr("Warming up…") : tr("Ready · on-device");
    case Kind::listening:
        return tr("Listening…");
    case Kind::processing:
        return tr("Transcribing…");
    case Kind::inserting:
        return tr("Inserting…");
    case Kind::paused:
        return tr("Paused");
    case Kind::error:
        return status.message;
    }
    return {};
}

QColor MainWindowViewModel::footerColor(const DictationStatus &status, const Theme &theme)
{
    using Kind = DictationStatus::Kind;
    const PaletteColors palette = theme.palette();
    switch (status.kind) {
    case Kind::idle:
        return palette.success;
    case Kind::listening:
        return palette.signal;
    case Kind::processing:
    case Kind::inserting:
        return theme.current().accent;
    case Kind::paused:
        return palette.inkTertiary;
    case Kind::error:
        return palette.danger;
    }
    return palette.success;
}

AppSection MainWindowViewModel::selectedSection() const
{
    return m_coordinator ? m_coordinator->selectedSection() : AppSection::dictate;
}

void MainWindowViewModel::followSection()
{
    // The sidebar is updated before the signal, so whoever handles sectionChanged finds the marked
    // row and the section in agreement.
    m_sidebar.setSelected(selectedSection());
    Q_EMIT sectionChanged();
}
