// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/MenuBar/QuickLinksModel.h"

#include "Core/Logging/Log.h"
#include "Core/Support/Rebind.h"
#include "DesignSystem/Theme.h"
#include "Features/Main/CoordinatorCommands.h"

#include <QCoreApplication>

#include <array>

namespace {

// Builds the tray panel's links from one constant table whose order is the row order. data()
// combines a table entry with colours from the current theme, and activate() reads the same entry
// to decide what to run. Section and main window links go through the commands object, whereas
// quitting goes straight to the application. A theme change alters colours alone, so
// refreshColors() announces just those roles.
struct Link
{
    const char *title;
    const char *symbol;
    const char *shortcut;
    QuickLinksModel::Action action;
    std::optional<AppSection> section;
};

const std::array<Link, 6> &links()
{
    using Action = QuickLinksModel::Action;
    // The titles are stored untranslated and only marked for extraction; data() translates them on
    // reading. The context string must stay equal to the class name, or tr() would not find the
    // translations. An entry with Action::section must also carry a section, because activate()
    // dereferences it without a test.
    static const std::array<Link, 6> table{{
        {QT_TRANSLATE_NOOP("QuickLinksModel", "Open Quenvo"), "macwindow", "", Action::openMain, std::nullopt},
        {QT_TRANSLATE_NOOP("QuickLinksModel", "Transcribe File…"), "doc.text.magnifyingglass", "", Action::section,
         AppSection::transcribeFile},
        {QT_TRANSLATE_NOOP("QuickLinksModel", "History…"), "clock.arrow.circlepath", "", Action::section,
         AppSection::history},
        {QT_TRANSLATE_NOOP("QuickLinksModel", "Settings…"), "gearshape", "Ctrl+,", Action::section,
         AppSection::general},
        {QT_TRANSLATE_NOOP("QuickLinksModel", "About Quenvo"), "info.circle", "", Action::section, AppSection::about},
        {QT_TRANSLATE_NOOP("QuickLinksModel", "Quit Quenvo"), "power", "Ctrl+Q", Action::quit, std::nullopt},
    }};
    return table;
}

} // namespace

QuickLinksModel::QuickLinksModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int QuickLinksModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(links().size());
}

QVariant QuickLinksModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Link &link = links().at(index.row());
    // The quit row is recognised by its action, not its position, so its red colours and divider
    // follow it if the table is reordered.
    const bool danger = link.action == Action::quit;
    // Without a theme the default palette is used, so the colour roles still return a value.
    const PaletteColors palette = m_theme ? m_theme->palette() : PaletteColors{};
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return tr(link.title);
    case SymbolRole:
        // Latin-1 is enough while the symbol names and shortcut texts stay plain ASCII; the titles
        // contain "…" and go through tr() instead.
        return QString::fromLatin1(link.symbol);
    case ShortcutRole:
        return QString::fromLatin1(link.shortcut);
    case DangerRole:
        return danger;
    case TitleColorRole:
        return danger ? palette.danger : palette.ink;
    case SymbolColorRole:
        return danger ? palette.danger : palette.inkSecondary;
    case HighlightColorRole: {
        if (!danger)
            return m_theme ? m_theme->current().accentSoft : QColor();
        // The palette has no soft form of the danger colour here, so one is made by lowering its
        // alpha to 12 %.
        QColor base = palette.danger;
        base.setAlphaF(0.12f);
        return base;
    }
    case DividerAboveRole:
        return danger;
    default:
        return {};
    }
}

QHash<int, QByteArray> QuickLinksModel::roleNames() const
{
    return {{TitleRole, "title"},
            {SymbolRole, "symbol"},
            {ShortcutRole, "shortcut"},
            {DangerRole, "danger"},
            {TitleColorRole, "titleColor"},
            {SymbolColorRole, "symbolColor"},
            {HighlightColorRole, "highlightColor"},
            {DividerAboveRole, "dividerAbove"}};
}

void QuickLinksModel::setTheme(Theme *theme)
{
    // Connects to the new theme's signal, then redraws the rows if the binding changed.
    if (rebind(m_theme, theme, this,
               [this](Theme *t) { connect(t, &Theme::colorsChanged, this, &QuickLinksModel::refreshColors); }))
        refreshColors();
}

void QuickLinksModel::activate(int row)
{
    // Must come before actionAt() and sectionAt(), which throw on a row outside the table.
    if (row < 0 || row >= rowCount())
        return;
    switch (actionAt(row)) {
    case Action::quit:
        // Logged before quit() so that the reason for the exit is recorded first. This row needs
        // no commands object and works even when none is set.
        Log::app().info(QStringLiteral("Quit chosen in the tray panel"));
        QCoreApplication::quit();
        return;
    case Action::section:
        // Without a commands object, a click on this kind of row does nothing.
        if (m_commands)
            m_commands->openSection(*sectionAt(row));
        return;
    case Action::openMain:
        if (m_commands)
            m_commands->openMain();
        return;
    }
}

double QuickLinksModel::highlightOpacity(bool pressed, bool hovered)
{
    // Pressed wins over hovered: both true gives 1.0, not 0.6.
    return pressed ? 1.0 : hovered ? 0.6 : 0.0;
}

QuickLinksModel::Action QuickLinksModel::actionAt(int row)
{
    // at() checks the range. A negative row turns into a huge unsigned value and throws
    // std::out_of_range, so callers pass 0 to rowCount() - 1.
    return links().at(std::size_t(row)).action;
}

std::optional<AppSection> QuickLinksModel::sectionAt(int row)
{
    // Empty for the rows that open the main window or quit.
    return links().at(std::size_t(row)).section;
}

void QuickLinksModel::refreshColors()
{
    // The range covers the quit row as well, whose danger colour also comes from the theme's
    // palette.
    Q_EMIT dataChanged(index(0), index(rowCount() - 1), {TitleColorRole, SymbolColorRole, HighlightColorRole});
}
