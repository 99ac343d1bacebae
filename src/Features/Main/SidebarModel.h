// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppSection.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QtQmlIntegration>

class Theme;

/// The rows of the main window's sidebar: the twelve sections in their three
/// groups ("Quenvo", "Settings" and a group without a header), each with its
/// symbol and tint, and which one is selected. Tints follow the theme and
/// the appearance; the selected row's title is white, the others' ink.
class SidebarModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main window's view model owns its sidebar")

public:
    enum Role {
        /// The section's raw value ("dictate"…).
        SectionRole = Qt::UserRole + 1,
        /// The section's title, localised.
        TitleRole,
        /// The row's symbol name.
        SymbolRole,
        /// The colour of the row's icon tile.
        TintRole,
        /// The group's header text; empty for the group without one.
        GroupRole,
        /// Whether this row is the selected section.
        SelectedRole,
        /// The title's colour: white when selected, ink otherwise.
        TitleColorRole,
        /// Whether the row opens its group (the group's header goes above it).
        GroupStartRole,
    };

    /// Rows tinted by `theme` (may be null until set: tints are then the
    /// light violet look).
    explicit SidebarModel(Theme *theme = nullptr, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Follows `theme`'s colours from now on.
    void setTheme(Theme *theme);
    /// Marks `section` as the selected row.
    void setSelected(AppSection section);
    AppSection selected() const { return m_selected; }

    /// The section shown in `row` (sidebar order).
    static AppSection sectionAt(int row);
    /// The symbol name of a section's row.
    static QString symbol(AppSection section);
    /// The header of the group a section belongs to; empty for the last group.
    static QString groupTitle(AppSection section);
    /// The colour of a section's icon tile in the current theme and appearance.
    QColor tint(AppSection section) const;

private:
    void refreshColors();

    QPointer<Theme> m_theme;
    AppSection m_selected = AppSection::dictate;
};
