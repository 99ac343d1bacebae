// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/ProfileCardViewModel.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The stored profiles in stored order, one card object per profile.
///
/// It follows `SettingsStore.profiles` with the smallest change it can name:
/// an edit inside a profile changes no row at all (the card notifies), a
/// removal removes rows, an append inserts rows; only a reordering resets.
/// So the delegate that holds the keyboard focus survives every edit.
class ProfileListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profiles page creates its list.")

    /// Number of profiles.
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        /// The row's ProfileCardViewModel.
        CardRole = Qt::UserRole + 1,
        /// The profile's id as text.
        ProfileIdRole,
    };

    ProfileListModel(SettingsStore *settings, ProfileCardViewModel::IconLookup icons, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The card of row `row`, null when out of range.
    ProfileCardViewModel *card(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    void follow();
    ProfileCardViewModel *makeCard(const QUuid &id);

    QPointer<SettingsStore> m_settings;
    const ProfileCardViewModel::IconLookup m_icons;
    QList<ProfileCardViewModel *> m_cards;
};
