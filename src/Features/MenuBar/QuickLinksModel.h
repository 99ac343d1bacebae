// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppSection.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QtQmlIntegration>

#include <optional>

class CoordinatorCommands;
class Theme;

/// The tray panel's links, drawn like menu items: "Open Quenvo", four links
/// to sections of the main window, then "Quit Quenvo". A section link
/// selects its section and brings the main window forward; the shortcut
/// texts are hints only.
class QuickLinksModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tray panel's view model owns its links")

public:
    enum Role {
        /// The row's text, localised.
        TitleRole = Qt::UserRole + 1,
        /// The row's symbol name.
        SymbolRole,
        /// The shortcut hint at the trailing edge; empty for none.
        ShortcutRole,
        /// Whether this is the destructive row (Quit).
        DangerRole,
        /// The title's colour.
        TitleColorRole,
        /// The symbol's colour.
        SymbolColorRole,
        /// The highlight colour under the pointer, at full strength.
        HighlightColorRole,
        /// Whether a divider is drawn above the row.
        DividerAboveRole,
    };

    /// What a row does.
    enum class Action { openMain, section, quit };

    explicit QuickLinksModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setCommands(CoordinatorCommands *commands) { m_commands = commands; }
    /// Follows `theme`'s colours from now on.
    void setTheme(Theme *theme);

    /// Runs row `row`'s action.
    Q_INVOKABLE void activate(int row);
    /// How much of the highlight colour shows: all while pressed, 0.6 under
    /// the pointer, none otherwise.
    Q_INVOKABLE static double highlightOpacity(bool pressed, bool hovered);

    /// The action of row `row`, and its section for a section link.
    static Action actionAt(int row);
    static std::optional<AppSection> sectionAt(int row);

private:
    void refreshColors();

    QPointer<CoordinatorCommands> m_commands;
    QPointer<Theme> m_theme;
};
