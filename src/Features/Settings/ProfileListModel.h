// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/ProfileCardViewModel.h"
#include "Features/Settings/StoredRowsModel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The stored profiles in stored order, one card object per profile (role
/// "card", with "profileId"), following `SettingsStore.profiles` row by row.
class ProfileListModel : public StoredRowsModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profiles page creates its list.")

public:
    ProfileListModel(SettingsStore *settings, ProfileCardViewModel::IconLookup icons, QObject *parent = nullptr);

    /// The card of row `row`, null when out of range.
    ProfileCardViewModel *card(int row) const;

private:
    void follow();

    QPointer<SettingsStore> m_settings;
};
