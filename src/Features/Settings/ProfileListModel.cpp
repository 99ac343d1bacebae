// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/ProfileListModel.h"

#include "Core/Settings/SettingsStore.h"

namespace {

QList<QUuid> idsOf(const QList<AppProfile> &profiles)
{
    QList<QUuid> ids;
    ids.reserve(profiles.size());
    for (const AppProfile &profile : profiles)
        ids << profile.id;
    return ids;
}

} // namespace

ProfileListModel::ProfileListModel(SettingsStore *settings, ProfileCardViewModel::IconLookup icons, QObject *parent)
    : QAbstractListModel(parent)
    , m_settings(settings)
    , m_icons(std::move(icons))
{
    if (!settings)
        return;
    for (const QUuid &id : idsOf(settings->profiles()))
        m_cards << makeCard(id);
    connect(settings, &SettingsStore::profilesChanged, this, &ProfileListModel::follow);
}

int ProfileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant ProfileListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    ProfileCardViewModel *card = m_cards.at(index.row());
    switch (role) {
    case CardRole:
        return QVariant::fromValue(card);
    case ProfileIdRole:
        return card->profileId();
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfileListModel::roleNames() const
{
    return {{CardRole, "card"}, {ProfileIdRole, "profileId"}};
}

ProfileCardViewModel *ProfileListModel::card(int row) const
{
    return row >= 0 && row < m_cards.size() ? m_cards.at(row) : nullptr;
}

void ProfileListModel::follow()
{
    const QList<QUuid> ids = idsOf(m_settings->profiles());
    const int before = int(m_cards.size());
    // Rows whose profile is gone, from the back so that the indices stay valid.
    for (int row = int(m_cards.size()) - 1; row >= 0; --row) {
        if (ids.contains(m_cards[row]->id()))
            continue;
        beginRemoveRows({}, row, row);
        delete m_cards.takeAt(row);
        endRemoveRows();
    }
    QList<QUuid> kept;
    for (const ProfileCardViewModel *card : std::as_const(m_cards))
        kept << card->id();
    if (ids.mid(0, kept.size()) == kept) {
        if (ids.size() > kept.size()) {
            beginInsertRows({}, int(kept.size()), int(ids.size()) - 1);
            for (qsizetype i = kept.size(); i < ids.size(); ++i)
                m_cards << makeCard(ids[i]);
            endInsertRows();
        }
    } else {
        beginResetModel();
        qDeleteAll(m_cards);
        m_cards.clear();
        for (const QUuid &id : ids)
            m_cards << makeCard(id);
        endResetModel();
    }
    if (m_cards.size() != before)
        Q_EMIT countChanged();
}

ProfileCardViewModel *ProfileListModel::makeCard(const QUuid &id)
{
    return new ProfileCardViewModel(m_settings, id, m_icons, this);
}
