// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Main/SidebarModel.h"

#include "Core/Support/Rebind.h"
#include "DesignSystem/Theme.h"
#include "DesignSystem/ThemePalette.h"
#include "DesignSystem/ThemeTint.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Supplies the sidebar's rows from a fixed list of sections, so rows are never added or removed
// and only their data changes. The view reads through data(), which turns a row into a section and
// hands it to the static lookups or to tint(). Two pieces of state shape the answers: the selected
// section and the theme. setSelected() announces the two rows it touches, while setTheme() and the
// theme's colorsChanged go through refreshColors(), which announces the colour roles of the whole
// list. The row number and the numeric value of AppSection must agree, because setSelected() uses
// the value as a row.
constexpr int sectionCount = int(allCases<AppSection>().size());

/// Whether `theme` draws dark; no theme draws light.
bool isDark(const Theme *theme)
{
    return theme && theme->dark();
}

// Violet stands in when there is no theme. Together with isDark() returning false for null, this
// lets the colour helpers below run before a theme is set.
AppTheme themeOf(const Theme *theme)
{
    return theme ? theme->theme() : AppTheme::violet;
}

// Resolves in two steps: the raw RGB value is first adapted to the theme, then the light or dark
// variant is picked.
QColor themed(quint32 rgb, const Theme *theme)
{
    return ThemeTint::themedTint(rgb, themeOf(theme)).resolved(isDark(theme));
}

// Takes a pointer to a member so that the caller names the palette entry and the lookup stays in
// one place. Of the theme only its darkness matters here, so switching between two light themes
// gives the same colour.
QColor fixed(const DynamicColor FixedPalette::*member, const Theme *theme)
{
    return (ThemePalette::fixed().*member).resolved(isDark(theme));
}

} // namespace

SidebarModel::SidebarModel(Theme *theme, QObject *parent)
    : QAbstractListModel(parent)
{
    // Goes through the setter so that the colour connection is made for a theme passed at
    // construction too.
    setTheme(theme);
}

int SidebarModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a view is asking for the children of a row; a flat list must answer 0
    // there.
    return parent.isValid() ? 0 : sectionCount;
}

QVariant SidebarModel::data(const QModelIndex &index, int role) const
{
    // Refuses an invalid index, one from another model and one out of range. Without this,
    // sectionAt() would clamp a bad row and return the data of the first or last section.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AppSection section = sectionAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return title(section);
    case SectionRole:
        return rawValue(section);
    case SymbolRole:
        return symbol(section);
    case TintRole:
        return tint(section);
    case GroupRole:
        return groupTitle(section);
    case SelectedRole:
        return section == m_selected;
    case TitleColorRole:
        return section == m_selected ? QColor(Qt::white) : fixed(&FixedPalette::ink, m_theme);
    case GroupStartRole:
        // Compares header texts with the row above, so the sections of a group must stand next to
        // each other or the header would appear twice. If about follows a settings page, ""
        // differs from "Settings" and the row opens a group whose header is empty. Row 0 is tested
        // first because it has no row above.
        return index.row() == 0 || groupTitle(sectionAt(index.row() - 1)) != groupTitle(section);
    default:
        return {};
    }
}

QHash<int, QByteArray> SidebarModel::roleNames() const
{
    return {{SectionRole, "section"}, {TitleRole, "title"},   {SymbolRole, "symbol"},
            {TintRole, "tint"},       {GroupRole, "group"},   {SelectedRole, "selected"},
            {TitleColorRole, "titleColor"}, {GroupStartRole, "groupStart"}};
}

void SidebarModel::setTheme(Theme *theme)
{
    // The colours are announced when rebind() returns true, since rows drawn with the former theme
    // would otherwise keep their tints.
    if (rebind(m_theme, theme, this,
               [this](Theme *t) { connect(t, &Theme::colorsChanged, this, &SidebarModel::refreshColors); }))
        refreshColors();
}

void SidebarModel::setSelected(AppSection section)
{
    // Selecting the current section again emits nothing.
    if (section == m_selected)
        return;
    // The former row is kept before the member changes, because both rows need a redraw: one loses
    // its highlight and white title, the other gains them. Going from value 0 to value 4 announces
    // rows 0 and 4.
    const int before = int(m_selected);
    m_selected = section;
    for (int row : {before, int(section)})
        Q_EMIT dataChanged(index(row), index(row), {SelectedRole, TitleColorRole});
}

AppSection SidebarModel::sectionAt(int row)
{
    // Clamps instead of failing: with twelve sections, row -3 gives the first section and row 99
    // the last.
    return allCases<AppSection>().at(std::clamp(row, 0, sectionCount - 1));
}

QString SidebarModel::symbol(AppSection section)
{
    // There is no default case, so a compiler that checks enum switches can point out a section
    // added without a symbol. The empty return below covers a value outside the enum.
    switch (section) {
    case AppSection::dictate:
        return QStringLiteral("mic.fill");
    case AppSection::history:
        return QStringLiteral("clock.arrow.circlepath");
    case AppSection::transcribeFile:
        return QStringLiteral("waveform.and.magnifyingglass");
    case AppSection::general:
        return QStringLiteral("gearshape");
    case AppSection::hotkeys:
        return QStringLiteral("keyboard");
    case AppSection::languageModel:
        return QStringLiteral("globe");
    case AppSection::textFormatting:
        return QStringLiteral("textformat");
    case AppSection::vocabulary:
        return QStringLiteral("character.book.closed");
    case AppSection::profiles:
        return QStringLiteral("app.badge");
    case AppSection::historyPrivacy:
        return QStringLiteral("lock.shield");
    case AppSection::advanced:
        return QStringLiteral("slider.horizontal.3");
    case AppSection::about:
        return QStringLiteral("info.circle");
    }
    return {};
}

QString SidebarModel::groupTitle(AppSection section)
{
    switch (section) {
    case AppSection::dictate:
    case AppSection::history:
    case AppSection::transcribeFile:
        return QCoreApplication::translate("Quenvo", "Quenvo", "Sidebar group of the dictation pages");
    case AppSection::about:
        return {};
    // A new section lands in the settings group unless it is listed above.
    default:
        return QCoreApplication::translate("Quenvo", "Settings", "Sidebar group of the settings pages");
    }
}

QColor SidebarModel::tint(AppSection section) const
{
    // The greys are plain colours that stay the same in every theme and
    // appearance; the hues follow the theme.
    const QColor grey(138, 138, 147);
    switch (section) {
    case AppSection::dictate:
        // Takes the theme's own accent rather than a themed hue, so this tile matches the accent
        // exactly.
        return ThemePalette::spec(themeOf(m_theme)).accent.resolved(isDark(m_theme));
    case AppSection::history:
        return themed(0x5B6CE0, m_theme);
    case AppSection::transcribeFile:
        return themed(0x2BB3A3, m_theme);
    case AppSection::general:
    case AppSection::about:
        return grey;
    case AppSection::hotkeys:
        return fixed(&FixedPalette::signal, m_theme);
    case AppSection::languageModel:
        return themed(0x3D86F5, m_theme);
    case AppSection::textFormatting:
        return themed(0xD46BAE, m_theme);
    case AppSection::vocabulary:
        return fixed(&FixedPalette::success, m_theme);
    case AppSection::profiles:
        return themed(0x34B5C8, m_theme);
    case AppSection::historyPrivacy:
        return fixed(&FixedPalette::danger, m_theme);
    case AppSection::advanced:
        return QColor(126, 126, 136);
    }
    return grey;
}

void SidebarModel::refreshColors()
{
    // Titles, symbols and groups don't depend on the theme, so the two colour roles are enough.
    // The selected row's title stays white but lies within the announced range.
    Q_EMIT dataChanged(index(0), index(sectionCount - 1), {TintRole, TitleColorRole});
}
