// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/ProfileListModel.h"

#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/StoredListEdit.h"

// Turns the stored profiles into rows of card objects. The base class gets a factory that builds a
// card for an id, and follow() hands it the current ids, first at construction and then on every
// profilesChanged.
ProfileListModel::ProfileListModel(SettingsStore *settings, ProfileCardViewModel::IconLookup icons, QObject *parent)
    : StoredRowsModel(
          "card", "profileId",
          [this, icons = std::move(icons)](const QUuid &id) {
              return new ProfileCardViewModel(m_settings, id, icons, this);
          },
          parent)
    , m_settings(settings)
{
    if (!settings)
        return;
    // The factory reads m_settings, which is initialised after the base class, so the first fill
    // has to wait for the constructor body.
    follow();
    connect(settings, &SettingsStore::profilesChanged, this, &ProfileListModel::follow);
}

ProfileCardViewModel *ProfileListModel::card(int row) const
{
    return qobject_cast<ProfileCardViewModel *>(rowObject(row));
}

void ProfileListModel::follow()
{
    StoredRowsModel::follow(StoredListEdit::ids(m_settings->profiles()));
}
