// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Settings/SettingsStore.h"
#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The four global formatting switches of the Text & Formatting page, one
/// row each, over `SettingsStore.formatting`. Switching a row writes the
/// whole value back with only that field changed. The switches are never
/// disabled. Main thread only.
class FormattingSwitchModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY settingsChanged REQUIRED)

public:
    enum Role {
        /// The switch's title (also its accessible name).
        TitleRole = Qt::UserRole + 1,
        /// The help text under the title.
        HelpRole,
        /// The symbol of the icon tile.
        SymbolRole,
        /// The switch's value.
        IsOnRole,
    };

    explicit FormattingSwitchModel(QObject *parent = nullptr);

    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Sets the switch of row `row`.
    Q_INVOKABLE void setOn(int row, bool on);

Q_SIGNALS:
    void settingsChanged();

private:
    QPointer<SettingsStore> m_settings;
    QMetaObject::Connection m_follow;
};
